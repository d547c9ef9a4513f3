// The IPC-D-356A records one by one: where a test point goes, what its
// feature fields make of its pad, how the net is read, how conductor points
// are completed and joined, what the box keeps, and what is skipped.
#include "Ipc356TestSupport.h"

#include "converter/LayerSlots.h"
#include "converter/entry/MainForm.h"

#include <fmt/format.h>

namespace {

using ConverterTest::Conductor;
using ConverterTest::Describe;
using ConverterTest::Flash;
using ConverterTest::Ipc356Test;
using ConverterTest::kJob;
using ConverterTest::Line;
using ConverterTest::Native;
using ConverterTest::ReadLayerImage;
using ConverterTest::TestRecord;
using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;
namespace fs = std::filesystem;

// The flashes of one test record converted beside the given conductors.
struct Placed {
    std::vector<IMAGE_OBJ_DATA> top;
    std::vector<IMAGE_OBJ_DATA> bottom;
};

class Ipc356RecordsTest : public Ipc356Test {
protected:
    Placed Place(const std::string& record, const std::vector<std::string>& conductors, const char* topLayer,
                 const char* bottomLayer) {
        std::vector<std::string> lines{record};
        lines.insert(lines.end(), conductors.begin(), conductors.end());
        WriteInput(lines);
        EXPECT_EQ(Convert(), 1) << record;
        return {Flashes(topLayer), Flashes(bottomLayer)};
    }
    std::vector<IMAGE_OBJ_DATA> Flashes(const char* layer) const {
        std::vector<IMAGE_OBJ_DATA> flashes;
        for (const IMAGE_OBJ_DATA& r : Records(layer))
            if (r.Kind == ImageKindFlash) flashes.push_back(r);
        return flashes;
    }
    std::vector<IMAGE_OBJ_DATA> Lines(const char* layer) const {
        std::vector<IMAGE_OBJ_DATA> lines;
        for (const IMAGE_OBJ_DATA& r : Records(layer))
            if (r.Kind == ImageKindLine) lines.push_back(r);
        return lines;
    }
};

TEST_F(Ipc356RecordsTest, TestPointsGoToTheTopOrBottomLayerByTheirAccessSide) {
    struct Case {
        int access;
        char plating;
        bool fixed;     // in the fixed columns, else the same fields written freely
        bool bottom;
    };
    const Case cases[] = {
        {0, 'P', true, true},   {0, 'U', true, false},  {0, ' ', true, false},
        {1, 'P', true, false},  {1, 'U', true, false},  {1, ' ', true, false},
        {2, 'P', true, true},   {2, 'U', true, true},   {2, ' ', true, true},
        {0, 'P', false, true},  {0, 'U', false, false}, {2, ' ', false, true},
    };
    for (const Case& c : cases) {
        TestRecord r;
        r.access = c.access;
        r.plating = c.plating;
        std::string text = r.Text();
        if (!c.fixed) text = fmt::format("327NET1 U1-1 {}A{:02d} X+001000 Y+002000", c.plating, c.access);
        const Placed placed = Place(text, TwoLayers(), "L1", "L2");
        EXPECT_EQ(placed.top.size(), c.bottom ? 0u : 1u) << text;
        EXPECT_EQ(placed.bottom.size(), c.bottom ? 1u : 0u) << text;
    }
    // With layers L02 to L04 an access below the lowest goes to the top, any
    // above it to the bottom: never to an inner layer.
    const std::vector<std::string> three{Conductor("NET90", 2, "X0100 X+000000Y+000000 X+000100"),
                                         Conductor("NET91", 3, "X0100 X+000000Y+000000 X+000100"),
                                         Conductor("NET92", 4, "X0100 X+000000Y+000000 X+000100")};
    for (const auto& [access, bottom] : {std::pair{1, false}, {2, false}, {3, true}, {4, true}, {9, true}}) {
        TestRecord r;
        r.access = access;
        const Placed placed = Place(r.Text(), three, "L2", "L4");
        EXPECT_EQ(placed.bottom.size(), bottom ? 1u : 0u) << access;
        EXPECT_EQ(placed.top.size(), bottom ? 0u : 1u) << access;
        EXPECT_TRUE(Flashes("L3").empty()) << access;
    }
}

TEST_F(Ipc356RecordsTest, FeatureFieldsGiveTheShapeSizesRotationAndFlags) {
    struct Case {
        const char* what;
        TestRecord record;
        std::optional<IMAGE_OBJ_DATA> flash;   // none: not written
    };
    auto with = [](auto change) {
        TestRecord r;
        r.x = 1000;
        r.y = 2000;
        change(r);
        return r;
    };
    const Case cases[] = {
        {"R090 turns the sizes", with([](TestRecord& r) { r.width = 600, r.height = 400, r.rotation = 90; }),
         Flash(ShapeRectangle, 20, 30, 0, 0x01, 100, 200, 1)},
        {"R270 turns the sizes", with([](TestRecord& r) { r.width = 600, r.height = 400, r.rotation = 270; }),
         Flash(ShapeRectangle, 20, 30, 0, 0x01, 100, 200, 1)},
        {"R045 turns the shape", with([](TestRecord& r) { r.width = 600, r.height = 400, r.rotation = 45; }),
         Flash(ShapeRotatedRectangle, 30, 20, 45, 0x01, 100, 200, 1)},
        {"R000 turns the shape", with([](TestRecord& r) { r.width = 600, r.height = 400, r.rotation = 0; }),
         Flash(ShapeRotatedRectangle, 30, 20, 0, 0x01, 100, 200, 1)},
        {"no rotation", with([](TestRecord& r) { r.width = 600, r.height = 400; }),
         Flash(ShapeRectangle, 30, 20, 0, 0x01, 100, 200, 1)},
        {"a width alone is round", with([](TestRecord& r) { r.width = 601; }),
         Flash(ShapeRound, 30, 30, 0, 0x01, 100, 200, 1)},
        {"the drill sizes a pad without sizes", with([](TestRecord& r) { r.drill = 320; }),
         Flash(ShapeRound, 16, 16, 0, 0x21, 100, 200, 1)},
        {"no drill, no sizes: 20 mils", with([](TestRecord&) {}), Flash(ShapeRound, 10, 10, 0, 0x01, 100, 200, 1)},
        {"a drill of 1 is no hole and sizes a pad too small", with([](TestRecord& r) { r.drill = 1; }), std::nullopt},
        {"3 x 3 mils is not written", with([](TestRecord& r) { r.width = 30, r.height = 30; }), std::nullopt},
        {"4 x 3 mils is written", with([](TestRecord& r) { r.width = 40, r.height = 30; }),
         Flash(ShapeRectangle, 2, 1, 0, 0x01, 100, 200, 1)},
        {"the mid-point mark", with([](TestRecord& r) { r.midPoint = 'M'; }),
         Flash(ShapeRound, 10, 10, 0, 0x14, 100, 200, 1)},
        {"a mid-point hole", with([](TestRecord& r) { r.midPoint = 'M', r.drill = 150; }),
         Flash(ShapeRound, 7, 7, 0, 0x34, 100, 200, 1)},
        {"signs are read", with([](TestRecord& r) { r.x = -500, r.y = 123456; }),
         Flash(ShapeRound, 10, 10, 0, 0x01, -50, 12345.6f, 1)},
        {"part D1: no drill", with([](TestRecord& r) { r.part = "D1"; }),
         Flash(ShapeRound, 10, 10, 0, 0x01, 100, 200, 1)},
        {"part LED1 pin M2: no mid-point", with([](TestRecord& r) { r.part = "LED1", r.pin = "M2"; }),
         Flash(ShapeRound, 10, 10, 0, 0x01, 100, 200, 1)},
        {"pin A2: the access side is column 39", with([](TestRecord& r) { r.pin = "A2", r.access = 1; }),
         Flash(ShapeRound, 10, 10, 0, 0x01, 100, 200, 1)},
    };
    for (const Case& c : cases) {
        const Placed placed = Place(c.record.Text(), TwoLayers(), "L1", "L2");
        EXPECT_EQ(Describe(placed.top), Describe(c.flash ? std::vector{*c.flash} : std::vector<IMAGE_OBJ_DATA>{}))
            << c.what;
    }
}

TEST_F(Ipc356RecordsTest, RecordsOutsideTheFixedColumnsSearchTheirFieldsAfterTheNet) {
    struct Case {
        const char* record;
        std::optional<IMAGE_OBJ_DATA> flash;   // on L1; none: nothing on either layer
    };
    const Case cases[] = {
        {"317NET5 J1-1 D0320 PA01 X+001000 Y+002000", Flash(ShapeRound, 16, 16, 0, 0x21, 100, 200, 5)},
        {"317NET5 M D0320 PA01 X+001000 Y+002000 X0600 Y0400 R045",
         Flash(ShapeRotatedRectangle, 30, 20, 45, 0x34, 100, 200, 5)},
        // As written, a part name's M is the mid-point mark here.
        {"327NET5 M12-1 PA01 X+001000 Y+002000", Flash(ShapeRound, 10, 10, 0, 0x14, 100, 200, 5)},
        {"327NET5 U1-1 PA01 X+001000", std::nullopt},
        {"327NET5 U1-1 PA01 Y+002000", std::nullopt},
        {"327NET5 U1-1 X+001000 Y+002000", std::nullopt},
    };
    for (const Case& c : cases) {
        const Placed placed = Place(c.record, TwoLayers(), "L1", "L2");
        EXPECT_EQ(Describe(placed.top), Describe(c.flash ? std::vector{*c.flash} : std::vector<IMAGE_OBJ_DATA>{}))
            << c.record;
        EXPECT_TRUE(placed.bottom.empty()) << c.record;
    }
}

TEST_F(Ipc356RecordsTest, NetsAreReadByNumberOrNumberedByNameAboveTheHighestNumber) {
    struct Case {
        const char* net;
        std::optional<std::int32_t> number;   // none: the record is skipped
    };
    // The conductors hold NET90 and NET91, the highest numbers.
    const Case cases[] = {
        {"N123", 123},  {"NET45", 45}, {"N/C", 0},    {"GND", 92},   {"N5V", 92},
        {"+3V3", 92},   {"net7", 92},  {"", std::nullopt},
    };
    for (const Case& c : cases) {
        TestRecord r;
        r.net = c.net;
        const Placed placed = Place(r.Text(), TwoLayers(), "L1", "L2");
        ASSERT_EQ(placed.top.size(), c.number ? 1u : 0u) << c.net;
        if (c.number) {
            EXPECT_EQ(placed.top[0].Net, *c.number) << c.net;
        }
    }
    // Names are told apart with regard to case and numbered as they first appear,
    // in conductors as in test records; N123 still raises the highest number.
    std::vector<std::string> lines;
    for (const char* net : {"VCC", "GND", "gnd", "VCC", "N123"}) {
        TestRecord r;
        r.net = net;
        lines.push_back(r.Text());
    }
    lines.push_back(Conductor("AGND", 1, "X0100 X+000000Y+000000 X+000100"));
    lines.push_back(Conductor("GND", 2, "X0100 X+000000Y+000000 X+000100"));
    WriteInput(lines);
    ASSERT_EQ(Convert(), 1);
    std::vector<std::int32_t> nets;
    for (const IMAGE_OBJ_DATA& r : Records("L1")) nets.push_back(r.Net);
    EXPECT_EQ(nets, (std::vector<std::int32_t>{124, 125, 126, 124, 123, 127}));
    EXPECT_EQ(Lines("L2").at(0).Net, 125);
    EXPECT_EQ(ReadLayerImage(AnsiString(kJob) + "\\L1").header.MaxNet, 127);
}

TEST_F(Ipc356RecordsTest, ConductorPointsAreCompletedAndJoinedIntoPolylines) {
    struct Case {
        std::vector<std::string> records;   // first in the file
        std::vector<IMAGE_OBJ_DATA> lines;  // on L01
    };
    auto line = [](float x, float y, float x2, float y2) { return Line(5, 5, x, y, x2, y2, 7); };
    const Case cases[] = {
        {{Conductor("NET7", 1, "X0100 X+000500Y+000200 X+001000 Y+000700")},
         {line(50, 20, 100, 20), line(100, 20, 100, 70)}},
        // A width and height: the height is the Y before the first point's X.
        {{Conductor("NET7", 1, "X0100Y0300 X+000500Y+000200 X+001000")}, {Line(5, 15, 50, 20, 100, 20, 7)}},
        // Without an L the lowest layer.
        {{"378NET7 X0100 X+000500Y+000200 X+001000"}, {line(50, 20, 100, 20)}},
        {{Conductor("NET7", 1, "X0100 X+000500Y+000200"), "078 X+001000 X+001500Y+000300"},
         {line(50, 20, 100, 20), line(100, 20, 150, 30)}},
        {{Conductor("NET7", 1, "X0100 X+000500Y+000200 X+001000"), "078 *X+002000Y+000000 X+002500"},
         {line(50, 20, 100, 20), line(200, 0, 250, 0)}},
        {{Conductor("NET7", 1, "X0100 X+000500Y+000200 *X+001000Y+000000 X+001500")},
         {line(50, 20, 50, 20), line(100, 0, 150, 0)}},
        // A continuation carries on the drawn record before it, not a skipped one.
        {{Conductor("NET7", 1, "X0100 X+000500Y+000200 X+001000"), "378 L01 X0100 X+000000Y+000000 X+000100",
          "078 X+009000"},
         {line(50, 20, 100, 20)}},
        {{"078 X+001000Y+001000 X+002000"}, {}},
        {{Conductor("NET7", 1, "X0100 X+000500Y+000200 X+001000"), "389OTHER X+000000Y+000000 X+000100",
          "089 X+009000"},
         {line(50, 20, 100, 20)}},
        // A layer beyond the table draws nothing, nor does its continuation.
        {{Conductor("NET7", 20000, "X0100 X+000500Y+000200 X+001000"), "078 X+009000"}, {}},
        // Adjacency and parameter records between do not break a polyline.
        {{Conductor("NET7", 1, "X0100 X+000500Y+000200"), "379NET7 NET8", "P  JOB X", "078 X+001000"},
         {line(50, 20, 100, 20)}},
    };
    for (const Case& c : cases) {
        // Layers L01 and L02, with nothing drawn on L01: one point is no line.
        std::vector<std::string> records = c.records;
        records.push_back(Conductor("NET8", 1, "X0100 X+000000Y+000000"));
        records.push_back(Conductor("NET8", 2, "X0100 X+000000Y+000000 X+000100"));
        WriteInput(records);
        ASSERT_EQ(Convert(), 1) << c.records.front();
        EXPECT_EQ(Describe(Lines("L1")), Describe(c.lines)) << c.records.front();
    }
}

TEST_F(Ipc356RecordsTest, TheFirstTestPointKeptStartsTheBoxAgain) {
    TestRecord small;
    small.width = small.height = 30;
    small.x = small.y = 90000;
    TestRecord first;
    first.x = first.y = 10000;
    TestRecord second;
    second.x = 12000;
    second.y = 8000;
    WriteInput({Conductor("NET1", 1, "X0100 X-050000Y-050000 X+000000"), small.Text(), first.Text(), second.Text(),
                Conductor("NET1", 2, "X0100 X+020000Y+005000 X+030000")});
    ASSERT_EQ(Convert(), 1);
    const LAYER_HEAD_DATA h = ReadLayerImage(AnsiString(kJob) + "\\L1").header;
    // The conductor before the points and the small pad leave no trace; the
    // later conductor's start (not its end) widens the box.
    EXPECT_EQ(std::vector<float>({h.MinX, h.MinY, h.MaxX, h.MaxY}), std::vector<float>({800, 300, 2200, 1200}));
}

TEST_F(Ipc356RecordsTest, LayersBeyondTheTableAreLeftOutWithAWarning) {
    std::vector<std::string> lines = TwoLayers();
    lines.push_back(Conductor("NET3", 16384, "X0100 X+000000Y+000000 X+000100"));
    WriteInput(lines);
    ASSERT_EQ(Convert(), 1);
    EXPECT_EQ(LogTexts().at(2), "[yellow]Layer number higher than the limitation !!");

    // With a conductor on L16383 the board edge has no slot left: the
    // outline is left out and said to be.
    FreeAndNil(MainForm);
    MainForm = new TMainForm(nullptr);
    WriteInput({Conductor("NET1", 1, "X0100 X+000000Y+000000 X+000100"),
                Conductor("NET2", 16383, "X0100 X+000000Y+000000 X+000100"),
                "389BOARD_EDGE X+000000Y+000000 X+004000", "089 Y+003000"});
    ASSERT_EQ(Convert(), 1);
    EXPECT_EQ(LogTexts().at(2), "[yellow]No layer left for the board edge above L16383: the outline is not converted !!");
    EXPECT_EQ(Lines("L16383").size(), 1u);
    EXPECT_FALSE(fs::exists(Native(AnsiString(kJob) + "\\BoardEdge")));
}

}  // namespace
