// The IGI, GC-CAM and U-CAM conversion of an ".IPC" and ".NTD" pair: the
// hand-made pair in the three kinds, read back layer by layer through the
// station's own reader; the access sides; the inputs it refuses; the export.
#include "Ipc356TestSupport.h"

#include "converter/LayerSlots.h"
#include "converter/entry/Console.h"
#include "converter/entry/MainForm.h"
#include "converter/job/TypeKeys.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/HeaderControl.h"
#include "platform/script/Input.h"
#include "tests/support/FileSizeLimit.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

using ConverterTest::CallExport;
using ConverterTest::Describe;
using ConverterTest::ExpectErrorBox;
using ConverterTest::ExpectFinished;
using ConverterTest::ExportResultTexts;
using ConverterTest::Flash;
using ConverterTest::Ipc356Test;
using ConverterTest::kDrilled;
using ConverterTest::kJob;
using ConverterTest::kPlain;
using ConverterTest::LayerImage;
using ConverterTest::Line;
using ConverterTest::Native;
using ConverterTest::ReadFile;
using ConverterTest::ReadLayerImage;
using ConverterTest::SlotHeader;
using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;
namespace fs = std::filesystem;

constexpr std::uint8_t kMidPoint = 0x14;

constexpr const char* kPairInput = "C:\\DATA\\PAIR.IPC";

class IpcNtdTest : public Ipc356Test {
protected:
    // The hand-made pair as C:\DATA\PAIR.IPC and PAIR.NTD.
    void PutPair() {
        PutFixture("PAIR.IPC", "C:\\DATA\\PAIR.IPC");
        PutFixture("PAIR.NTD", "C:\\DATA\\PAIR.NTD");
    }
    void WritePair(const std::vector<std::string>& ipc, const std::vector<std::string>& ntd) {
        WriteInput(ipc, "C:\\DATA\\PAIR.IPC");
        WriteInput(ntd, "C:\\DATA\\PAIR.NTD");
    }
    // Converts as the job does for the type: its data format and net offset.
    int ConvertPair(int variant, const AnsiString& input = kPairInput) {
        static const char* const kFormats[] = {"IGI", "GC-CAM", "U-CAM"};
        JobTypeName = kFormats[variant];
        NetNumberOffset = variant == kIpcNtdGcCam ? 1 : 0;
        return ConvertIpcNtd(input, kJob, variant);
    }
    std::vector<std::string> JobFolders() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Native(kJob))) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

struct ExpectedLayer {
    std::int32_t type = 0;
    std::vector<IMAGE_OBJ_DATA> records;
};

struct ModeCase {
    const char* name;
    int variant;
    std::int32_t offset;
    bool ucam;
    std::int32_t highestNet;
    // The box of pad centres and segment starts.
    float maxX;
    float maxY;
};

// What PAIR.IPC and PAIR.NTD give in a mode.
std::map<std::string, ExpectedLayer> ExpectedPair(const ModeCase& m) {
    const std::int32_t o = m.offset;
    // Pads, in the order of the file: A0 with a drill and no size, on every layer.
    const IMAGE_OBJ_DATA drilled = Flash(ShapeRound, 16, 16, 0, kDrilled, 1000, 2000, 1 + o);
    // "M" and a drill of 0, A1.
    const IMAGE_OBJ_DATA midPoint = Flash(ShapeRectangle, 30, 20, 0, kMidPoint, 1200, 2000, 2 + o);
    // A2 with R090 and R045: turned only in U-CAM.
    const IMAGE_OBJ_DATA quarter = m.ucam ? Flash(ShapeRectangle, 20, 30, 0, kPlain, 1400, 2000, 3 + o)
                                          : Flash(ShapeRectangle, 30, 20, 0, kPlain, 1400, 2000, 3 + o);
    const IMAGE_OBJ_DATA turned = m.ucam ? Flash(ShapeRotatedRectangle, 30, 20, 45, kPlain, 1600, 2000, 4 + o)
                                         : Flash(ShapeRectangle, 30, 20, 0, kPlain, 1600, 2000, 4 + o);
    // No access side: every layer; its net of seven digits is cut to six but in U-CAM.
    const IMAGE_OBJ_DATA longNet = Flash(ShapeRound, 25, 25, 0, kPlain, 1800, 2000, (m.ucam ? 1234567 : 123456) + o);
    // A1, sized by its drill.
    const IMAGE_OBJ_DATA drillSized = Flash(ShapeRound, 12, 12, 0, kDrilled, 2200, 2100, 10 + o);
    // A0 with negative coordinates.
    const IMAGE_OBJ_DATA negative = Flash(ShapeRectangle, 15, 15, 0, kPlain, -500, -100, 5 + o);

    if (m.variant == kIpcNtdGcCam) {
        // Only the tagged segments: "@2" with width 80, " ...L3" with width 60; "@40" is beyond the layers.
        return {
            {"L0", {LayerTypeSignalInner, {drilled, midPoint, longNet, drillSized, negative}}},
            {"L1", {LayerTypeSignalTop, {drilled, longNet, negative}}},
            {"L2", {LayerTypeSignalBottom, {drilled, longNet, negative, Line(4, 4, 100, 200, 300, 200, 8)}}},
            {"L3",
             {LayerTypeSignalInner,
              {drilled, quarter, turned, longNet, negative, Line(3, 3, 200, 50, 200, 90, 12)}}},
        };
    }
    // The plain segments; "D12@8" makes that width and every later one 20 times the unit.
    const IMAGE_OBJ_DATA net5 = Line(5, 5, 100, 200, 300, 200, 5);
    const IMAGE_OBJ_DATA net6 = Line(10, 10, 300, 200, 300, 400, 6);
    const IMAGE_OBJ_DATA net7 = Line(10, 10, 300, 400, 500, 400, 7);
    const IMAGE_OBJ_DATA longNetLine = Line(4, 4, 10, 10, 200, 10, m.ucam ? 1234567 : 123456);
    // Its layer and width lie beyond the first 119 characters, in a record of their own.
    const IMAGE_OBJ_DATA longLine = Line(10, 10, 600, 100, 700, 100, 10);
    const IMAGE_OBJ_DATA atWidth = Line(8, 8, 100, 200, 300, 200, 5);
    const IMAGE_OBJ_DATA afterAt = Line(50, 50, 2500, 2500, 500, 400, 8);
    const IMAGE_OBJ_DATA defaultAfterAt = Line(200, 200, 500, 400, 500, 600, 9);
    std::map<std::string, ExpectedLayer> layers = {
        {"L1", {LayerTypeSignalTop, {drilled, longNet, negative, net5, atWidth, afterAt}}},
        {"L2", {LayerTypeSignalBottom, {drilled, longNet, negative, net6}}},
        {"L3", {LayerTypeSignalInner, {drilled, quarter, turned, longNet, negative, longNetLine}}},
    };
    if (m.ucam) {
        // "L,X" is no layer line: the lowest layer is L1.
        layers["L1"].records = {drilled, midPoint, longNet, drillSized, negative, net5,
                                net7,    longLine, atWidth, afterAt,    defaultAfterAt};
    } else {
        // "L,X" reads as layer 0, the lowest layer.
        layers["L0"] = {LayerTypeSignalInner, {drilled, midPoint, longNet, drillSized, negative, net7, longLine,
                                               defaultAfterAt}};
    }
    return layers;
}

TEST_F(IpcNtdTest, TheHandMadePairInTheThreeKinds) {
    const ModeCase cases[] = {
        {"IGI", kIpcNtdIgi, 0, false, 123456, 2500, 2500},
        {"GC-CAM", kIpcNtdGcCam, 1, false, 123457, 2200, 2100},
        {"U-CAM", kIpcNtdUCam, 0, true, 1234567, 2500, 2500},
    };
    PutPair();
    for (const ModeCase& m : cases) {
        SCOPED_TRACE(m.name);
        ResetConversionState();
        // The chosen file's own extension and case play no part.
        ASSERT_EQ(ConvertPair(m.variant, "C:\\data\\pair.ntd"), 1);
        const std::map<std::string, ExpectedLayer> expected = ExpectedPair(m);
        std::vector<std::string> names;
        for (const auto& [name, layer] : expected) names.push_back(name);
        EXPECT_EQ(JobFolders(), names);
        for (const auto& [name, layer] : expected) {
            SCOPED_TRACE(name);
            const LayerImage image = ReadLayerImage(AnsiString(kJob) + "\\" + name.c_str());
            ASSERT_TRUE(image.read);
            int flashes = 0;
            for (const IMAGE_OBJ_DATA& r : layer.records) flashes += r.Kind == ImageKindFlash;
            // The shared box: pad centres and segment starts, 200 mils wider each way.
            EXPECT_EQ(Describe(image.header),
                      Describe(SlotHeader(flashes, static_cast<int>(layer.records.size()) - flashes, -700, -300,
                                          m.maxX + 200, m.maxY + 200, layer.type, m.highestNet)));
            EXPECT_EQ(Describe(image.records), Describe(layer.records));
        }
        EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                                  " Processing <pair>... ",
                                  " Generating QRN - IPC file ====>>",
                                  "[yellow]Layer number higher than the limitation !!",
                                  " Generating QRN - NTD file ====>>",
                                  " ====>>  NTD-IPC ==> QRN Data Read OK !!",
                                  " >>> All Process finished !! <<<",
                              }));
        EXPECT_EQ(MainForm->PaneTop->Caption.get(), "  QRN Data Generate [ IGI / GC-CAM ] ");
        EXPECT_EQ(MainForm->HeadCont1->Sections[1]->Text.get(), "(.IPC .NTD)");
        EXPECT_EQ(MainForm->HeadCont1->Sections[3]->Text.get(), "8.1A");
        EXPECT_EQ(MainForm->HeadCont2->Sections[1]->Text.get(), m.name);
        EXPECT_EQ(Script::screenText(*MainForm->PaneBott), "... 按【確定】鈕 ... 結束 ...");
        EXPECT_EQ(MainForm->PaneBott->Color.get(), clLime);
    }
}

TEST_F(IpcNtdTest, EachAccessSideSendsAPadToItsLayers) {
    // Layers 2, 5 and 7: slots with gaps, the lowest 2 and the highest 7.
    WritePair(
        {
            "NET1 A1 X001000Y001000",
            "NET2 A2 X002000Y001000",
            "NET3 A5 X003000Y001000",
            "NET4 A-1 X004000Y001000",
            "NET5 A0 X005000Y001000",
            "NET6 X006000Y001000",
            // 1 x 1 mil: half sizes 0, not written, the box left alone.
            "NET7 A0 X900000Y900000 X000010Y000010",
            // 2 x 2 mils: half sizes 1, written.
            "NET8 A1 X007000Y001000 X000020Y000020",
        },
        {"L,2,COMP", "L,5", "L,7,SOLD"});
    ASSERT_EQ(ConvertPair(kIpcNtdIgi), 1);
    EXPECT_EQ(JobFolders(), (std::vector<std::string>{"L2", "L5", "L7"}));
    auto pad = [](std::int32_t net, float x) { return Flash(ShapeRound, 10, 10, 0, kPlain, x, 100, net); };
    const IMAGE_OBJ_DATA tiny = Flash(ShapeRectangle, 1, 1, 0, kPlain, 700, 100, 8);
    EXPECT_EQ(Describe(Records("L2")), Describe({pad(1, 100), pad(5, 500), pad(6, 600), tiny}));
    EXPECT_EQ(Describe(Records("L5")), Describe({pad(5, 500), pad(6, 600)}));
    EXPECT_EQ(Describe(Records("L7")), Describe({pad(2, 200), pad(3, 300), pad(4, 400), pad(5, 500), pad(6, 600)}));
    const LayerImage image = ReadLayerImage(AnsiString(kJob) + "\\L5");
    EXPECT_EQ(Describe(image.header), Describe(SlotHeader(2, 0, -100, -100, 900, 300, LayerTypeSignalInner, 8)));
}

TEST_F(IpcNtdTest, PlainSegmentLinesTakeTheirFieldsOrTheDefaults) {
    WritePair({"NET1 X001000Y001000"},
              {
                  "L,1,COMP",
                  "L,2,SOLD",
                  // "NET" without "_"; a layer and a width.
                  "NET12,1000,2000,3000,2000,2,100",
                  // No layer, no width: the lowest layer, 20 mils.
                  "NET_13,-1000,2000,3000,2000",
                  // A layer not in use takes nothing, but its start widens the box.
                  "NET_14,-4000,2000,3000,2000,9,100",
                  // Too few fields: nothing.
                  "NET_15,1000,2000,3000",
              });
    ASSERT_EQ(ConvertPair(kIpcNtdIgi), 1);
    EXPECT_EQ(Describe(Records("L1")), Describe({Flash(ShapeRound, 10, 10, 0, kPlain, 100, 100, 1),
                                                Line(10, 10, -100, 200, 300, 200, 13)}));
    EXPECT_EQ(Describe(Records("L2")), Describe({Flash(ShapeRound, 10, 10, 0, kPlain, 100, 100, 1),
                                                Line(5, 5, 100, 200, 300, 200, 12)}));
    const LayerImage image = ReadLayerImage(AnsiString(kJob) + "\\L1");
    EXPECT_EQ(Describe(image.header), Describe(SlotHeader(1, 1, -600, -100, 300, 400, LayerTypeSignalTop, 14)));
}

TEST_F(IpcNtdTest, AGcCamNetlistWithoutTaggedLinesIsReadAsPlainLines) {
    WritePair({"NET1 X001000Y001000"}, {"L,1,COMP", "NET_5,1000,2000,3000,2000"});
    ASSERT_EQ(ConvertPair(kIpcNtdGcCam), 1);
    EXPECT_EQ(Describe(Records("L1")), Describe({Flash(ShapeRound, 10, 10, 0, kPlain, 100, 100, 2),
                                                Line(10, 10, 100, 200, 300, 200, 6)}));
}

TEST_F(IpcNtdTest, TaggedSegmentLinesNeedALayerMarkerOfLayer0To32) {
    WritePair({"NET1 X001000Y001000"}, {
                                           "L,1,COMP",
                                           "L,2,SOLD",
                                           // No width after the marker: 20 mils.
                                           "\t1000,2000,3000,2000,S,NET_3@1",
                                           "1000,2000,3000,2000,S,NET_5L-1,50",
                                           "1000,2000,3000,2000,S,NET_6,50",
                                           "S,NET_7@1,50",
                                       });
    ASSERT_EQ(ConvertPair(kIpcNtdGcCam), 1);
    EXPECT_EQ(Describe(Records("L1")), Describe({Flash(ShapeRound, 10, 10, 0, kPlain, 100, 100, 2),
                                                Line(10, 10, 100, 200, 300, 200, 4)}));
    EXPECT_EQ(Describe(Records("L2")), Describe(std::vector{Flash(ShapeRound, 10, 10, 0, kPlain, 100, 100, 2)}));
}

TEST_F(IpcNtdTest, LayerLinesAreReadInTheHeadOfTheNetlistOnly) {
    struct Case {
        const char* name;
        int variant;
        std::vector<std::string> ntd;
        std::vector<std::string> folders;   // empty: "Data Layer Less Than one!!"
        int limitLines;
    };
    std::vector<std::string> head(16386, "* FILLER");
    std::vector<std::string> lateLayer = head;
    lateLayer.push_back("L,1,COMP");
    std::vector<std::string> lastLayer = lateLayer;
    lastLayer.insert(lastLayer.begin(), "*");
    const Case cases[] = {
        {"the last line scanned", kIpcNtdIgi, lateLayer, {"L1"}, 0},
        {"one line too late", kIpcNtdIgi, lastLayer, {}, 0},
        // atoi reads past a blank; U-CAM wants a digit right after the keyword.
        {"a blank before the number", kIpcNtdIgi, {"L, 4", "L,-2"}, {"L4"}, 0},
        {"a blank before the number in U-CAM", kIpcNtdUCam, {"L, 4", "L,X", "L,1"}, {"L1"}, 0},
        {"only layer 0", kIpcNtdIgi, {"L,0,COMP", "L,X"}, {}, 0},
        {"no layer line", kIpcNtdIgi, {"NET_5,1000,2000,3000,2000"}, {}, 0},
        // Each line over the limit is logged; "LAYER," is looked for first.
        {"numbers over the limit", kIpcNtdIgi, {"L,16384", "LAYER,99999,L,1", "L,1"}, {"L1"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Native(kJob));
        ClearLog();
        WritePair({"NET1 X001000Y001000"}, c.ntd);
        if (c.folders.empty()) {
            ExpectErrorBox("Data Layer Less Than one!!");
            EXPECT_EQ(ConvertPair(c.variant), 0);
            EXPECT_FALSE(fs::exists(Native(kJob)));
            continue;
        }
        ASSERT_EQ(ConvertPair(c.variant), 1);
        EXPECT_EQ(JobFolders(), c.folders);
        const std::vector<std::string> log = LogTexts();
        EXPECT_EQ(std::count(log.begin(), log.end(), "[yellow]Layer number higher than the limitation !!"), c.limitLines);
    }
}

TEST_F(IpcNtdTest, AFailedConversionLeavesTheEarlierJobsLayerFolders) {
    PutPair();
    ASSERT_EQ(ConvertPair(kIpcNtdUCam), 1);
    const std::vector<std::string> folders = JobFolders();
    const std::string before = ReadFile(AnsiString(kJob) + "\\L1\\QRNW.QZL");
    struct Case {
        const char* name;
        const char* box;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"no layer line", "Data Layer Less Than one!!",
         [this] { WritePair({"NET1 X001000Y001000"}, {"NET_5,1000,2000,3000,2000"}); }},
        {"no .NTD file", " File <C:\\DATA\\PAIR.NTD> open error ",
         [this] {
             PutPair();
             fs::remove(Native("C:\\DATA\\PAIR.NTD"));
         }},
        {"no .IPC file", " File <C:\\DATA\\PAIR.IPC> open error ",
         [this] {
             PutPair();
             fs::remove(Native("C:\\DATA\\PAIR.IPC"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        ExpectErrorBox(c.box);
        EXPECT_EQ(ConvertPair(kIpcNtdIgi), 0);
        EXPECT_EQ(JobFolders(), folders);
        EXPECT_EQ(ReadFile(AnsiString(kJob) + "\\L1\\QRNW.QZL"), before);
    }
    // A conversion that goes through clears them for its own.
    PutPair();
    ASSERT_EQ(ConvertPair(kIpcNtdGcCam), 1);
    EXPECT_EQ(JobFolders(), (std::vector<std::string>{"L0", "L1", "L2", "L3"}));
}

TEST_F(IpcNtdTest, AnImageFileThatCannotBeWrittenWholeFailsTheConversion) {
    // 3000 pads of 40 bytes on each layer: beyond a limit of 100000 bytes.
    WritePair(std::vector<std::string>(3000, "NET1 A0 X001000Y001000"), {"L,1,COMP", "L,2,SOLD"});
    int result = 1;
    {
        FileSizeLimit limit(100000);
        ASSERT_TRUE(limit.Set());
        ExpectErrorBox("Write Error <C:\\MERVEL\\PCB\\BOARD\\L1\\QRNW.QZL>\n"
                       "Write Error <C:\\MERVEL\\PCB\\BOARD\\L2\\QRNW.QZL>");
        result = ConvertPair(kIpcNtdIgi);
    }
    EXPECT_EQ(result, 0);
    const std::vector<std::string> log = LogTexts();
    EXPECT_EQ(std::count(log.begin(), log.end(), " >>> All Process finished !! <<<"), 0);
    EXPECT_NE(MainForm->PaneBott->Color.get(), clLime);
}

TEST_F(IpcNtdTest, TheExportWithEachPresetTypeConvertsAndHandsBackTheJobFolder) {
    FreeAndNil(MainForm);
    PutPair();
    struct Case {
        const char* type;
        const char* caption;
        std::vector<std::string> folders;
        std::int32_t highestNet;
    };
    const Case cases[] = {
        {"IGI", "Igi To Qrn", {"L0", "L1", "L2", "L3"}, 123456},
        {"GCC", "GC-Cam To Qrn", {"L0", "L1", "L2", "L3"}, 123457},
        {"UCAM", "U-Cam To Qrn", {"L1", "L2", "L3"}, 1234567},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ExpectFinished(c.caption);
        const ExportResultTexts out = CallExport({c.type, kPairInput, "", kJob, ""});
        EXPECT_EQ(out.result, 1);
        EXPECT_EQ(out.fourth, kPairInput);
        EXPECT_EQ(out.fifth, kJob);
        EXPECT_EQ(JobFolders(), c.folders);
        EXPECT_EQ(ReadLayerImage(AnsiString(kJob) + "\\L1").header.MaxNet, c.highestNet);
    }
}

}  // namespace
