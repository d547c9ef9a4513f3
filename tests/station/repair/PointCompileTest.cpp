// The compile of a point set against the first layer's image: what a point
// finds under it, the report, Esc, the nets of unusual points, the progress
// bar, and the grid's agreement with the plain scan.
#include "platform/forms/Application.h"
#include "platform/forms/Checks.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/QueuedKeys.h"
#include "platform/system/types/Clock.h"
#include "station/document/Form2.h"
#include "station/repair/PointCompile.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "support/BoardFixture.h"
#include "support/CompileRecorder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using BoardFixture::ApsFields;
using BoardFixture::ApsPoint;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Line;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardFixture::Polygon;
using BoardFixture::XY;
using BoardRecords::ImageClear;
using BoardRecords::ImageDark;
using BoardRecords::PointSideBoth;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;
using BoardRecords::ShapeRoundedRectangle;
using BoardRecords::ShapeThermal;
using PointCompile::Scan;

// Pads of this shape are open in the middle: with half sizes 10 and 5 at (200, 200), the centre is
// a miss and a point 7 to the right is a hit.
constexpr std::int16_t RingShape = 8;
// The same shape number serves two purposes. On an object-file board such a flash is passed over
// in the search; on another board it is an ordinary pad, as the last two cases of the first test
// show.
constexpr std::int16_t PolygonBoxShape = ShapeRoundedRectangle;

// Flash is given only the half width, so the half height is written into the record afterwards.
// Both are half sizes: halfX 10 at x 100 spans 90 to 110.
IMAGE_OBJ_DATA Pad(std::int16_t shape, float x, float y, std::int16_t halfX, std::int16_t halfY, int net,
                   std::int16_t rotation = 0) {
    IMAGE_OBJ_DATA r = Flash({.x = x, .y = y, .halfX = halfX, .shape = shape, .net = net, .rotation = rotation});
    r.SizeY = halfY;
    return r;
}

// Works on a copy, so the pad passed in stays as it was and can be used both as it is and cleared.
IMAGE_OBJ_DATA Clear(IMAGE_OBJ_DATA r) {
    r.Polarity = ImageClear;
    return r;
}

// Keeps the parts in the order given. That order counts, because the result for overlapping pads
// depends on a record's place in the image.
std::vector<IMAGE_OBJ_DATA> Join(std::initializer_list<std::vector<IMAGE_OBJ_DATA>> parts) {
    std::vector<IMAGE_OBJ_DATA> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Four corners, without repeating the first. Polygon makes more records than corners from them:
// the case of net 0 expects seven nets for one square.
std::vector<IMAGE_OBJ_DATA> Square(float x0, float y0, float x1, float y1, int net) {
    return Polygon({.vertices = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, .net = net});
}

// Holds one board per test. Compile lends it an image and runs the points through it, while the
// recorder collects the report and the movements of the progress bar.
class PointCompileTest : public ::testing::Test {
protected:
    // Form1 is the board's owner and ParaForm holds the options that the tests switch, so both
    // must exist before the board is used. The counter is global and would otherwise carry over
    // from the test before.
    void SetUp() override {
        Application->CreateForm(Form1);
        Application->CreateForm(ParaForm);
        board = new TForm2(Form1);
        AutoNetCounter = -999;
    }
    // TopImage still points into a vector of the test body, which is destroyed before TearDown
    // runs. It is cleared first so that the board is deleted without an image.
    void TearDown() override {
        board->TopImage = nullptr;
        board->TopImageCount = 0;
        delete board;
        AutoNetCounter = -999;
    }

    // Results come back in the arguments: points receive nets and pad data, and image records may
    // receive nets too. Returns 1 for a run that reached its end and -1 for one ended by Esc. The
    // image must outlive any use of the board's TopImage.
    int Compile(std::vector<IMAGE_OBJ_DATA>& image, std::vector<POINT_DATA>& points, PointSets which = PointSets::Aps,
                Scan scan = Scan::Indexed) {
        // data() of an empty vector need not be null, so an empty image is turned into a null
        // pointer explicitly.
        board->TopImage = image.empty() ? nullptr : image.data();
        board->TopImageCount = static_cast<int>(image.size());
        // The indexed run goes through the board's own method, the one a caller would use; the
        // plain scan can only be asked for by naming it in CompilePoints.
        if (scan == Scan::Indexed)
            return board->CompilePointNets(static_cast<int>(points.size()), points.data(), which);
        return PointCompile::CompilePoints(*board, static_cast<int>(points.size()), points.data(), which, scan);
    }

    TForm2* board {};
    CompileRecorder recorder;
};

// What the point should hold afterwards. The defaults are for a point that keeps its own pad data,
// as over a trace or polygon; a case that ends on a solid pad spells out that pad's centre, half
// sizes, shape and rotation.
struct Outcome {
    int net;
    float x;
    float y;
    int halfWidth = 10;
    int halfHeight = 10;
    int shape = ShapeRound;
    int rotation = 0;
};

// One image, one point and the options for the run. The order of the image records is part of the
// case, and an empty imageNets means that the records' nets are not compared.
struct FixtureCase {
    const char* what;
    std::vector<IMAGE_OBJ_DATA> image;
    ApsFields point;
    Outcome outcome;
    bool unusual = false;
    bool objBoard = false;
    bool searchInterior = false;
    std::vector<int> imageNets {};   // the records' nets afterwards, when given
};

TEST_F(PointCompileTest, FindsThePadTraceOrPolygonUnderThePoint) {
    // Its right edge is at 100 + 10 = 110. A point at 110.9 still counts as on the pad, while 111
    // and 112 need later probes, so a trace lying right under 111 is found before the pad.
    const IMAGE_OBJ_DATA rect = Pad(ShapeRectangle, 100, 100, 10, 6, 20);
    // This pad, wide and big all cover the point (101, 100), so only scan order and size decide
    // between them. The scan runs from the last record to the first: in {small, wide} it meets
    // wide first and small second, and small wins.
    const IMAGE_OBJ_DATA small = Pad(ShapeRectangle, 100, 100, 10, 10, 21);
    const IMAGE_OBJ_DATA wide = Pad(ShapeRectangle, 102, 100, 20, 5, 22);
    // Half sizes of 20 by 20 put this pad ahead of the others wherever it stands in the image, so
    // scan order does not matter for it.
    const IMAGE_OBJ_DATA big = Pad(ShapeRectangle, 101, 101, 20, 20, 23);
    const IMAGE_OBJ_DATA ring = Pad(RingShape, 200, 200, 10, 5, 24);
    // Covers 600 to 700 both ways, exactly the area of the polygon it is paired with, so the point
    // lies on both and the kind of board decides which is found.
    const IMAGE_OBJ_DATA box6 = Pad(PolygonBoxShape, 650, 650, 50, 50, 29);
    // In the exchange case the point starts with net 5. The scan meets wide first and the point
    // takes its net 22; then the pad of net 0 is chosen, receives 22 from the point and gives it
    // its centre. Both records therefore end with 22.
    const FixtureCase cases[] = {
        {"0.9 beside a rectangle's edge", {rect}, {.x = 110.9f, .y = 100}, {20, 100, 100, 10, 6, ShapeRectangle}},
        {"1 beyond the edge: a later probe", {rect}, {.x = 111, .y = 100}, {20, 100, 100, 10, 6, ShapeRectangle}},
        {"1 beyond the edge over a trace: the first probe finds the trace",
         {rect, Line({.from = {111, 90}, .to = {111, 110}, .halfWidth = 2, .net = 30})},
         {.x = 111, .y = 100},
         {30, 111, 100}},
        {"1 beyond the edge of a pad with no height: no probe reaches it",
         {Pad(ShapeRectangle, 100, 100, 10, 0, 20)},
         {.x = 111, .y = 100},
         {1, 111, 100},
         true},
        {"2 beside the edge: a diagonal probe", {rect}, {.x = 112, .y = 100}, {20, 100, 100, 10, 6, ShapeRectangle}},
        {"overlapping pads: the one scanned second", {small, wide}, {.x = 101, .y = 100},
         {21, 100, 100, 10, 10, ShapeRectangle}},
        {"overlapping pads the other way round", {wide, small}, {.x = 101, .y = 100},
         {22, 102, 100, 20, 5, ShapeRectangle}},
        {"a 20 by 20 pad scanned last wins", {big, small, wide}, {.x = 101, .y = 100},
         {23, 101, 101, 20, 20, ShapeRectangle}},
        {"a 20 by 20 pad scanned first wins", {small, wide, big}, {.x = 101, .y = 100},
         {23, 101, 101, 20, 20, ShapeRectangle}},
        {"each chosen pad exchanges nets in scan order",
         {Pad(ShapeRectangle, 100, 100, 10, 10, 0), wide},
         {.x = 101, .y = 100, .net = 5},
         {22, 100, 100, 10, 10, ShapeRectangle},
         false, false, false, {22, 22}},
        {"in a ring's hole", {ring}, {.x = 200, .y = 200}, {1, 200, 200}, true},
        {"on a ring: the point stays", {ring}, {.x = 207, .y = 200}, {24, 207, 200}},
        {"outside a round pad's rim, inside its square", {Pad(ShapeRound, 300, 300, 10, 10, 25)},
         {.x = 310, .y = 310}, {1, 310, 310}, true},
        {"the same spot on a square pad", {Pad(ShapeRectangle, 300, 300, 10, 10, 25)}, {.x = 310, .y = 310},
         {25, 300, 300, 10, 10, ShapeRectangle}},
        {"along a rotated rectangle", {Pad(ShapeRotatedRectangle, 400, 400, 20, 4, 26, 90)}, {.x = 400, .y = 415},
         {26, 400, 400, 20, 4, ShapeRotatedRectangle, 90}},
        {"across a rotated rectangle", {Pad(ShapeRotatedRectangle, 400, 400, 20, 4, 26, 90)}, {.x = 415, .y = 400},
         {1, 415, 400}, true},
        {"a line without a net under a point of net 0",
         {Line({.from = {500, 490}, .to = {500, 510}, .halfWidth = 3, .net = 0})},
         {.x = 500, .y = 500},
         {0, 500, 500},
         false, false, false, {0}},
        {"a polygon of net 0 keeps the point's net", Square(600, 600, 700, 700, 0), {.x = 650, .y = 650, .net = 12},
         {12, 650, 650}, false, true, false, {0, 0, 0, 0, 0, 0, 0}},
        {"a polygon gives its net", Square(600, 600, 700, 700, 27), {.x = 650, .y = 650, .net = 12},
         {27, 650, 650}, false, true},
        {"a clear pad is left out", {Clear(rect)}, {.x = 100, .y = 100}, {1, 100, 100}, true},
        {"Search Interior leaves pads without a net out",
         {Line({.from = {90, 100}, .to = {110, 100}, .halfWidth = 2, .net = 28}), Pad(ShapeRectangle, 100, 100, 10, 10, 0)},
         {.x = 101, .y = 100},
         {28, 101, 100},
         false, false, true},
        {"without Search Interior such a pad is found",
         {Line({.from = {90, 100}, .to = {110, 100}, .halfWidth = 2, .net = 28}), Pad(ShapeRectangle, 100, 100, 10, 10, 0)},
         {.x = 101, .y = 100},
         {0, 100, 100, 10, 10, ShapeRectangle}},
        {"shape-6 flashes of an object-file board are left out", Join({{box6, Clear(box6)}, Square(600, 600, 700, 700, 30)}),
         {.x = 650, .y = 660}, {30, 650, 660}, false, true},
        {"shape-6 flashes of another board are pads; its polygons are not searched",
         Join({{box6}, Square(600, 600, 700, 700, 30)}),
         {.x = 650, .y = 660},
         {29, 650, 650, 50, 50, PolygonBoxShape}},
    };
    // The board, the recorder and the form are shared by all cases, so each case sets every option
    // and counter it depends on.
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.what);
        // With this counter and MaxNetNumber both at -999, the first unusual point gets net 1,
        // which is the net the unusual cases expect.
        AutoNetCounter = -999;
        recorder.report = "";
        board->ObjBoard = c.objBoard;
        board->MaxNetNumber = -999;
        ParaForm->SearchInteriorImage->Checked = c.searchInterior;
        // A copy, because the compile can write nets into the records and the case itself is
        // const.
        std::vector<IMAGE_OBJ_DATA> image = c.image;
        std::vector<POINT_DATA> points = {ApsPoint(c.point)};
        points[0].Chnb = 1;
        // An unusual point is no failure: the run still returns 1.
        EXPECT_EQ(Compile(image, points), 1);
        const POINT_DATA& p = points[0];
        EXPECT_EQ(p.Net, c.outcome.net);
        EXPECT_EQ(p.X, c.outcome.x);
        EXPECT_EQ(p.Y, c.outcome.y);
        EXPECT_EQ(p.PadHalfWidth, c.outcome.halfWidth);
        EXPECT_EQ(p.PadHalfHeight, c.outcome.halfHeight);
        EXPECT_EQ(p.Shape, c.outcome.shape);
        EXPECT_EQ(p.Rotation, c.outcome.rotation);
        // Pos gives 0 when the text is not there, so this checks both that unusual points are
        // reported and that the others are not.
        EXPECT_EQ(recorder.report.Pos("Unusual Point Count= 1") > 0, c.unusual) << recorder.report.c_str();
        if (!c.imageNets.empty()) {
            std::vector<int> nets;
            for (const IMAGE_OBJ_DATA& r : image) nets.push_back(r.Net);
            EXPECT_EQ(nets, c.imageNets);
        }
    }
}

// Without an image every point is unusual, so the report can be compared character by character.
// Each channel entry fills 17 characters, with four entries to a row.
TEST_F(PointCompileTest, ReportListsElevenChannelsAndCountsTheRest) {
    std::vector<IMAGE_OBJ_DATA> nothing;
    std::vector<POINT_DATA> three = {ApsPoint({.chnb = 12}), ApsPoint({.chnb = 305}), ApsPoint({.chnb = 7})};
    EXPECT_EQ(Compile(nothing, three), 1);
    EXPECT_EQ(std::string(recorder.report.c_str()),
              "Compile APS data , No Compile point \n\n Unusual Point Count= 3\n"
              "\n chnb= 12 ,       chnb= 305 ,      chnb= 7 ,       ");

    // Text already in the report is kept, and the new report follows after a blank line.
    recorder.report = "earlier";
    std::vector<POINT_DATA> thirteen;
    for (int chnb = 1; chnb <= 13; ++chnb) thirteen.push_back(PartPin({.part = "U1", .pin = "1"}));
    // Channels 12 and 1000 come after the eleven that are listed. Neither may appear, the dots
    // standing in for both, yet the count must still say 13.
    for (int i = 0; i < 13; ++i) thirteen[static_cast<std::size_t>(i)].Chnb = i == 12 ? 1000 : i + 1;
    EXPECT_EQ(Compile(nothing, thirteen, PointSets::Parts), 1);
    EXPECT_EQ(std::string(recorder.report.c_str()),
              "earlier\n\nCompile Parts data , No Compile point \n\n Unusual Point Count= 13\n"
              "\n chnb= 1 ,        chnb= 2 ,        chnb= 3 ,        chnb= 4 ,       "
              "\n chnb= 5 ,        chnb= 6 ,        chnb= 7 ,        chnb= 8 ,       "
              "\n chnb= 9 ,        chnb= 10 ,       chnb= 11 ,       chnb= ......");
}

// Points start with net -1, a value the compile does not hand out here, so those the run did not
// reach can be told from those it did.
TEST_F(PointCompileTest, EscEndsTheRunAfterThePointInHand) {
    struct EscCase {
        const char* what;
        WORD key;
        bool release;
        int result;
        std::vector<int> nets;
    };
    // The key arrives at step 3, before the third point is compiled. That point is still finished
    // and gets net 3; the fourth and fifth keep -1. A release of Esc ends the run just as a press
    // does, and F2 is ignored.
    const EscCase cases[] = {
        {"Esc pressed", VK_ESCAPE, false, -1, {1, 2, 3, -1, -1}},
        {"Esc released", VK_ESCAPE, true, -1, {1, 2, 3, -1, -1}},
        {"another key", VK_F2, false, 1, {1, 2, 3, 4, 5}},
    };
    for (const EscCase& c : cases) {
        SCOPED_TRACE(c.what);
        AutoNetCounter = -999;
        board->ApsChanged = false;
        std::vector<IMAGE_OBJ_DATA> nothing;
        std::vector<POINT_DATA> points(5, ApsPoint({.net = -1}));
        // One step per point, before it is compiled: the key comes during the third.
        recorder.maximum = 5;
        // Counted from zero in each case, so that step 3 means the third point of this run.
        recorder.steps = 0;
        // Holds references to this iteration's variables, so it may run only during the Compile
        // below. The next case, or the block after the loop, replaces it.
        recorder.onStep = [&](int step) {
            if (step != 3) return;
            if (c.release) Script::postKeyRelease(Form1, c.key);
            else Script::postKeyPress(Form1, c.key);
            Platform::CurrentManualClock()->Advance(1);
        };
        EXPECT_EQ(Compile(nothing, points), c.result);
        std::vector<int> nets;
        for (const POINT_DATA& p : points) nets.push_back(p.Net);
        EXPECT_EQ(nets, c.nets);
        // Set for the ended runs as well, since the points before the end have already received
        // their nets.
        EXPECT_TRUE(board->ApsChanged);
    }

    // Ended at a point that the run found but did not change: nothing to save.
    board->ApsChanged = false;
    // A trace of net 0 under a point of net 0: the point is found, so it gets no net of its own,
    // and there is no net to exchange.
    std::vector<IMAGE_OBJ_DATA> line = {Line({.from = {0, -10}, .to = {0, 10}, .net = 0})};
    std::vector<POINT_DATA> unchanged = {ApsPoint({.net = 0})};
    // The bar steps only when there are at least as many points as its maximum. With one point the
    // maximum has to be 1, or onStep would not be called and no key would come.
    recorder.maximum = 1;
    recorder.steps = 0;
    recorder.onStep = [](int) {
        Script::postKeyPress(Form1, VK_ESCAPE);
        Platform::CurrentManualClock()->Advance(1);
    };
    EXPECT_EQ(Compile(line, unchanged), -1);
    EXPECT_FALSE(board->ApsChanged);
}

// The next net is one above the larger of AutoNetCounter and the board's MaxNetNumber. The steps
// below build on each other, because the counter runs on from one compile to the next.
TEST_F(PointCompileTest, UnusualPointsGetNetsOfTheirOwnAboveTheBoardsNets) {
    std::vector<IMAGE_OBJ_DATA> nothing;
    auto nets = [](const std::vector<POINT_DATA>& points) {
        std::vector<int> n;
        for (const POINT_DATA& p : points) n.push_back(p.Net);
        return n;
    };
    // The top side is shown: points of the bottom, of both sides and deleted
    // ones are left as they are.
    std::vector<POINT_DATA> points = {ApsPoint({.net = 9}), ApsPoint({.net = 9, .side = PointSideBottom}),
                                      ApsPoint({.net = 9}), ApsPoint({.net = 9, .side = PointSideBoth}),
                                      ApsPoint({.net = 9})};
    // This point is on the shown side, so only its state keeps it out of the run.
    points[4].State = PointStateDeleted;
    board->MaxNetNumber = -999;
    EXPECT_EQ(Compile(nothing, points), 1);
    // Only the first and third points are compiled and numbered; the skipped ones use up no
    // number.
    EXPECT_EQ(nets(points), (std::vector<int>{1, 9, 2, 9, 9}));

    // Now the board's highest net, 50, is above the counter's 2, so numbering goes on at 51.
    board->MaxNetNumber = 50;
    std::vector<POINT_DATA> more(2, ApsPoint({}));
    EXPECT_EQ(Compile(nothing, more), 1);
    EXPECT_EQ(nets(more), (std::vector<int>{51, 52}));

    // The counter never goes back; the bottom side is shown now.
    board->MaxNetNumber = 10;
    // The counter stands at 52, above the board's 10, so the next net is 53. The top point is now
    // the one left out and keeps net 0.
    board->Side = -1;
    std::vector<POINT_DATA> bottom = {ApsPoint({.side = PointSideTop}), ApsPoint({.side = PointSideBottom})};
    EXPECT_EQ(Compile(nothing, bottom), 1);
    EXPECT_EQ(nets(bottom), (std::vector<int>{0, 53}));

    // With automatic numbering off, an unusual point keeps its net 7 but is still counted in the
    // report.
    ParaForm->AutoSetNetNo->Checked = false;
    std::vector<POINT_DATA> kept = {ApsPoint({.net = 7, .side = PointSideBottom})};
    recorder.report = "";
    EXPECT_EQ(Compile(nothing, kept), 1);
    EXPECT_EQ(nets(kept), std::vector<int>{7});
    EXPECT_NE(recorder.report.Pos("Unusual Point Count= 1"), 0);
}

// The bar's maximum is 30 here. Fewer points than that fill it in one go without steps; from 30
// points on it steps 30 times and is not filled.
TEST_F(PointCompileTest, ProgressBarMovesAtMostItsMaximum) {
    struct ProgressCase {
        int points;
        int steps;
        int fills;
    };
    // 65 is no multiple of 30: a step at every second point would come to 32, two more than the
    // bar allows.
    const ProgressCase cases[] = {{5, 0, 1}, {29, 0, 1}, {30, 30, 0}, {65, 30, 0}, {90, 30, 0}};
    // Lies under the points, so each of them is found and none takes a number from the counter.
    std::vector<IMAGE_OBJ_DATA> pad = {Pad(ShapeRectangle, 0, 0, 10, 10, 3)};
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.points);
        recorder.steps = recorder.fills = 0;
        std::vector<POINT_DATA> points(static_cast<std::size_t>(c.points), ApsPoint({}));
        EXPECT_EQ(Compile(pad, points), 1);
        EXPECT_EQ(recorder.steps, c.steps);
        EXPECT_EQ(recorder.fills, c.fills);
    }
}

// A null point array gives -1 even with a count of 3, the same result as Esc, and leaves the
// changed flag, the progress bar and the net counter alone. The board is called directly because
// Compile passes the array of a vector.
TEST_F(PointCompileTest, WithoutPointsNothingHappens) {
    std::vector<IMAGE_OBJ_DATA> nothing;
    board->TopImage = nullptr;
    EXPECT_EQ(board->CompilePointNets(3, nullptr, PointSets::Aps), -1);
    EXPECT_FALSE(board->ApsChanged);
    EXPECT_EQ(recorder.steps + recorder.fills, 0);
    EXPECT_EQ(AutoNetCounter, -999);
}

// Random boards: every pad shape, overlapping pads, lines, polygons with their
// box flashes, a few odd records; the indexed run must equal the plain scan.
class RandomBoard {
public:
    // The seed fixes the whole sequence of numbers. Image and Points draw from the same sequence,
    // so they must be called in the same order to get the same board again.
    explicit RandomBoard(unsigned seed) : random_(seed) {}

    // The count is a lower bound: a polygon adds several records at once and may overshoot it, and
    // four odd records follow at the end.
    std::vector<IMAGE_OBJ_DATA> Image(int records) {
        std::vector<IMAGE_OBJ_DATA> image;
        const std::int16_t shapes[] = {ShapeRound, ShapeRectangle, ShapeRotatedRectangle, RingShape, 9,
                                       PolygonBoxShape, ShapeThermal};
        while (static_cast<int>(image.size()) < records) {
            // Out of ten draws, on average five give a pad, four a line and one a polygon with its
            // box flashes.
            const int kind = Below(10);
            const float x = Coordinate();
            const float y = Coordinate();
            if (kind < 5) {
                // Half sizes may be 0, and rotations run from -180 to 539, so angles below zero
                // and beyond a full turn occur. C++ leaves the order of these argument calls open,
                // so another compiler may build a different board from the same seed; both runs of
                // a test still share one board.
                IMAGE_OBJ_DATA r = Pad(shapes[Below(7)], x, y, Size(), Size(), Net(),
                                       static_cast<std::int16_t>(Below(720) - 180));
                if (Below(20) == 0) r.Polarity = ImageClear;
                image.push_back(r);
            } else if (kind < 9) {
                // A third of the lines have no x extent and a third no y extent, which gives many
                // upright and level lines and some that are a single spot.
                const float dx = Below(3) == 0 ? 0 : static_cast<float>(Below(200) - 100);
                const float dy = Below(3) == 0 ? 0 : static_cast<float>(Below(200) - 100);
                IMAGE_OBJ_DATA r = Line({.from = {x, y}, .to = {x + dx, y + dy}, .halfWidth = Size(), .net = Net()});
                r.SizeY = Size();
                image.push_back(r);
            } else {
                std::vector<XY> vertices;
                // Three to eight corners in random order, so the outline may cross itself.
                for (int i = 0, n = 3 + Below(6); i < n; ++i)
                    vertices.push_back({x + static_cast<float>(Below(300)), y + static_cast<float>(Below(300))});
                // Drawn once, because the box flashes and the outline must carry the same net.
                const int net = Net();
                // Corners lie 0 to 299 from (x, y), so a box centred at 150 with half size 150
                // covers them all.
                image.push_back(Pad(PolygonBoxShape, x + 150, y + 150, 150, 150, net));
                // Clear receives its own copy of the last record before the vector grows, so
                // back() is not left dangling.
                image.push_back(Clear(image.back()));
                const auto outline = Polygon({.vertices = vertices, .net = net,
                                              .polarity = Below(10) == 0 ? ImageClear : ImageDark});
                image.insert(image.end(), outline.begin(), outline.end());
            }
        }
        // Records a damaged file could hold.
        image.push_back(Pad(ShapeRectangle, 1e30f, 5, 10, 10, 4));
        image.push_back(Pad(ShapeRectangle, 500, 500, -5, 8, 4));
        // An infinite or NaN coordinate has no grid cell, and converting it to an integer is
        // undefined in C++. The grid must still give the same answer as the plain scan with these
        // records present.
        image.push_back(Line({.from = {-std::numeric_limits<float>::infinity(), 700}, .to = {900, 700}, .net = 6}));
        image.push_back(Pad(ShapeRound, std::numeric_limits<float>::quiet_NaN(), 5, 10, 10, 4));
        return image;
    }

    std::vector<POINT_DATA> Points(const std::vector<IMAGE_OBJ_DATA>& image, int count) {
        std::vector<POINT_DATA> points;
        for (int i = 0; i < count; ++i) {
            XY at {Coordinate(), Coordinate()};
            // Most points sit on or near a record, as test points do.
            if (Below(4) != 0) {
                // Offsets run from -2.5 to 2.5 in quarters. Many pads are only a few units wide,
                // so points fall inside, on and just beyond their edges, where the probes differ.
                const IMAGE_OBJ_DATA& r = image[static_cast<std::size_t>(Below(static_cast<int>(image.size())))];
                at = {r.X + static_cast<float>(Below(21) - 10) / 4, r.Y + static_cast<float>(Below(21) - 10) / 4};
            }
            // The index as channel number ties each report entry to its point. About half of the
            // points have net 0: a third directly, and a quarter of the rest through Net.
            POINT_DATA p = ApsPoint({.x = at.x, .y = at.y, .chnb = i, .net = Below(3) == 0 ? 0 : Net(),
                                     .side = static_cast<std::int16_t>(Below(8) == 0 ? 1 : 0)});
            if (Below(30) == 0) p.State = PointStateDeleted;
            points.push_back(p);
        }
        return points;
    }

private:
    // Gives 0 to n - 1; n must be above zero. The slight unevenness of the remainder does not
    // matter here.
    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    // Sixteenths from 0 to 2499.9375, which a float holds exactly.
    float Coordinate() { return static_cast<float>(Below(40000)) / 16; }
    std::int16_t Size() { return static_cast<std::int16_t>(Below(30)); }
    // A quarter are 0, the rest 1 to 500. They stay below the 600 at which the comparison starts
    // the counter, so a net given to an unusual point cannot be mistaken for one of the board's.
    int Net() { return Below(4) == 0 ? 0 : 1 + Below(500); }

    std::mt19937 random_;
};

TEST_F(PointCompileTest, IndexedRunEqualsThePlainScanOnRandomBoards) {
    // Six seeds cover all four combinations of the two options: 1 and 5 object-file only, 3 both,
    // 6 Search Interior only, 2 and 4 neither.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        RandomBoard make(seed);
        std::vector<IMAGE_OBJ_DATA> image = make.Image(3000);
        std::vector<POINT_DATA> points = make.Points(image, 3000);
        board->ObjBoard = seed % 2 == 1;
        ParaForm->SearchInteriorImage->Checked = seed % 3 == 0;

        const std::vector<POINT_DATA> original = points;
        // Each run changes points and records, so the plain scan works on copies and the indexed
        // run starts from the same untouched data.
        std::vector<IMAGE_OBJ_DATA> plainImage = image;
        std::vector<POINT_DATA> plainPoints = points;
        AutoNetCounter = 600;
        recorder.report = "";
        EXPECT_EQ(Compile(plainImage, plainPoints, PointSets::Aps, Scan::Plain), 1);
        const AnsiString plainReport = recorder.report;

        // Put back to the same start, or the unusual points of the second run would get higher
        // nets than those of the first.
        AutoNetCounter = 600;
        recorder.report = "";
        EXPECT_EQ(Compile(image, points, PointSets::Aps, Scan::Indexed), 1);
        EXPECT_EQ(recorder.report, plainReport);
        int moved = 0;
        int netChanged = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Compared as bytes, since a NaN coordinate taken from a damaged record would not
            // equal itself as a float.
            EXPECT_EQ(std::memcmp(&points[i], &plainPoints[i], sizeof(POINT_DATA)), 0) << "point " << i;
            moved += points[i].X != original[i].X;
            netChanged += points[i].Net != original[i].Net;
        }
        // The board exercises every way: pads, exchanges and unusual points.
        EXPECT_GT(moved, 100);
        EXPECT_GT(netChanged, 1000);
        // The dots appear only with more than eleven unusual points, so this shows that the board
        // produced at least twelve.
        EXPECT_NE(recorder.report.Pos("chnb= ......"), 0);
        // Nets are also written into the records and can affect later points, so the image must
        // match as well as the points.
        for (std::size_t i = 0; i < image.size(); ++i)
            EXPECT_EQ(std::memcmp(&image[i], &plainImage[i], sizeof(IMAGE_OBJ_DATA)), 0) << "record " << i;
    }
}

}  // namespace
