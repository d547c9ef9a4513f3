// The shift tools driven by the mouse on a small two-layer board, their
// boxes and the X/Y dialog scripted: the steps with their state, cursor and
// Cancel item, the snaps, the area, the image files rewritten, a reference
// kept by the tool that chose it, and Set Coordinate for Probe.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/MaskEdit.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "station/document/FixtureTransforms.h"
#include "records/LayerFileIO.h"
#include "station/shell/Form1.h"
#include "station/view/ToolModes.h"
#include "station/view/XYForm.h"
#include "tests/station/support/GestureFixture.h"
#include "tests/station/support/LayerRecords.h"
#include "tests/station/support/PointRecord.h"
#include "tests/station/support/Retype.h"
#include "tests/support/NativeFile.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;

// The points, by index.
enum { Reference, PadA, PadB, Underneath, Deleted, InArea, AreaTwin };

// The tests name image records by their index in each layer and points by the enum above, so the
// order of both lists must stay as it is.
Board ShiftBoard() {
    Layer top{"TOP", LayerTypeSignalTop, {}};
    top.records.push_back(Line({.from = {20, 20}, .to = {40, 20}}));     // inside the area
    top.records.push_back(Line({.from = {20, 30}, .to = {120, 30}}));    // across its edge
    top.records.push_back(Flash({.x = 150, .y = 150, .halfX = 6, .shape = ShapeRound}));
    top.records.push_back(Flash({.x = 150, .y = 50, .halfX = 6, .shape = ShapeThermal}));
    // Turned by 90 degrees, this pad reaches 8 up and down but just 2 to the sides. A hit test
    // that ignored the rotation would miss a click 6 above its centre.
    top.records.push_back(Flash({.x = 50, .y = 150, .halfX = 8, .halfY = 2, .shape = ShapeRotatedRectangle,
                                 .rotation = 90}));
    Layer bottom{"BOTTOM", LayerTypeSignalBottom, {}};
    // The flash lies inside the area that the image test draws and the line outside it, so the
    // lower layer too has one record that moves and one that stays.
    bottom.records.push_back(Flash({.x = 30, .y = 25, .halfX = 5}));
    bottom.records.push_back(Line({.from = {100, 100}, .to = {140, 100}}));

    // The fixture pair is the drawing position plus (1000, 2000), so a tool that moves the wrong
    // pair is noticed.
    auto aps = [](float x, float y, std::int16_t side) {
        return PointRecord(ApsPoint({.x = x, .y = y, .side = side, .padHalfWidth = 5, .padHalfHeight = 5}),
                           {.fixture = XY{x + 1000, y + 2000}});
    };
    // Reference and Underneath share one place on opposite sides. PadA and PadB are 4 apart with
    // pads 5 to each side, so they overlap. AreaTwin lies in the area but on the bottom.
    std::vector<POINT_DATA> points = {aps(60, 100, PointSideTop),    aps(100, 60, PointSideTop),
                                      aps(104, 60, PointSideTop),    aps(60, 100, PointSideBottom),
                                      aps(30, 25, PointSideTop),     aps(35, 25, PointSideTop),
                                      aps(45, 35, PointSideBottom)};
    points[Deleted].State = PointStateDeleted;
    // Two pins of one part, the first rectangular and the second left at the default shape, which
    // the snap test treats as round.
    std::vector<POINT_DATA> pins = {
        PartPin({.part = "R1", .pin = "1", .x = 100, .y = 150, .padHalfWidth = 6, .padHalfHeight = 6,
                 .shape = ShapeRectangle}),
        PartPin({.part = "R1", .pin = "2", .x = 170, .y = 100, .padHalfWidth = 6, .padHalfHeight = 6})};
    return Board{{top, bottom}, points, pins, {}};
}

struct Position {
    float x, y;
};

class ShiftTools : public GestureTest {
protected:
    void SetUp() override {
        GestureTest::SetUp();
        // The points, pins and image are all switched on before the view opens, since the tools
        // are tried on each of them.
        Form1->ShowAPSData1->Checked = true;
        Form1->ShowPartData1->Checked = true;
        Form1->ShowGerberImage1->Checked = true;
        OpenView(ShiftBoard(), kSide, ToolMode::ShiftAps);
        // The starting positions and file bytes are taken once the view is open. The checks below
        // measure from here, so after several moves they expect the sum.
        before = Positions();
        topFile = ReadNative(folder.native + "/TOP/QRNW.QZL");
        bottomFile = ReadNative(folder.native + "/BOTTOM/QRNW.QZL");
    }

    // x is used as a pixel column directly, while y goes through Row to become a pixel row, so the
    // tests can be written in board coordinates.
    void ClickAt(float x, float y, TShiftState shift = {}) { Click(static_cast<int>(x), Row(y), shift); }
    void DragOver(float x1, float y1, float x2, float y2, TShiftState shift = {}) {
        Drag(static_cast<int>(x1), Row(y1), static_cast<int>(x2), Row(y2), shift);
    }

    std::vector<Position> Positions() const {
        std::vector<Position> p;
        for (int i = 0; i < window->ApsCount; ++i) p.push_back({window->ApsPoints[i].X, window->ApsPoints[i].Y});
        return p;
    }
    // Every point at its place before, except those given, moved by (dx, dy).
    void ExpectMoved(std::vector<int> moved, float dx, float dy) const {
        for (int i = 0; i < window->ApsCount; ++i) {
            const bool move = std::find(moved.begin(), moved.end(), i) != moved.end();
            EXPECT_FLOAT_EQ(window->ApsPoints[i].X, before[i].x + (move ? dx : 0)) << "point " << i;
            EXPECT_FLOAT_EQ(window->ApsPoints[i].Y, before[i].y + (move ? dy : 0)) << "point " << i;
        }
    }
    // State 0 is idle, 1 means a reference is chosen and -1 means an area is drawn but has no
    // reference yet. The Cancel item must show in both waiting states and be hidden when idle.
    void ExpectPending(int state, TCursor cursor) const {
        EXPECT_EQ(window->ShiftState, state);
        EXPECT_EQ(window->Cursor.get(), cursor);
        EXPECT_EQ(window->CancelShift1->Visible.get(), state != 0);
    }

    // The records of a layer file as written before, those given moved by (dx, dy).
    void ExpectLayerMoved(const std::string& layer, const std::string& original, std::vector<int> moved, float dx,
                          float dy) const {
        // Works on the saved files, not on the image in memory, so it shows what was written to
        // disk.
        const std::vector<IMAGE_OBJ_DATA> was = LayerRecords(original);
        const std::vector<IMAGE_OBJ_DATA> now = LayerRecords(ReadNative(folder.native + "/" + layer + "/QRNW.QZL"));
        ASSERT_EQ(now.size(), was.size()) << layer;
        for (std::size_t i = 0; i < now.size(); ++i) {
            const bool move = std::find(moved.begin(), moved.end(), static_cast<int>(i)) != moved.end();
            // The expected record is the old one with both ends shifted, for flashes as well as
            // lines. The whole record is then compared as bytes, so a change to another field
            // fails too. Whole-number moves keep the floats exact.
            IMAGE_OBJ_DATA expected = was[i];
            if (move) {
                expected.X += dx;
                expected.X2 += dx;
                expected.Y += dy;
                expected.Y2 += dy;
            }
            EXPECT_EQ(std::memcmp(&now[i], &expected, sizeof expected), 0) << layer << " record " << i;
        }
    }

    std::vector<Position> before;
    std::string topFile, bottomFile;
    // The cursor the window shows when no shift is waiting; each finished or cancelled shift has
    // to bring it back.
    const TCursor designCursor = crHandPoint;
};

TEST_F(ShiftTools, AReferenceThenATargetOnAPadMovesTheViewedSideOnto) {
    ExpectPending(0, designCursor);
    ClickAt(60, 100);
    ExpectPending(1, 2);
    EXPECT_EQ(window->ApsPoints[Reference].X, 60) << "nothing moves before the target";
    ClickAt(152, 153);   // the round pad at (150, 150)
    ExpectPending(0, designCursor);
    // The move is from (60, 100) to the pad's centre (150, 150), not to the click at (152, 153).
    // The deleted point goes along, while Underneath and AreaTwin stay because they are on the
    // other side.
    ExpectMoved({Reference, PadA, PadB, Deleted, InArea}, 90, 50);
    EXPECT_TRUE(window->ApsChanged);
}

TEST_F(ShiftTools, AClickBetweenTwoPadsAsksForOnePointAndKeepsWaiting) {
    ExpectBox("Please select only point.", "Message...");
    // x 102 lies within both pads, 95 .. 105 and 99 .. 109, so the choice is unclear. At 97 below
    // just the first pad is hit.
    ClickAt(102, 60);
    ExpectPending(0, designCursor);
    ClickAt(100, 200);   // nothing there: no box
    ExpectPending(0, designCursor);
    ClickAt(97, 60);
    ExpectPending(1, 2);
}

TEST_F(ShiftTools, CancelHalfWayLeavesEverythingAndTheNextClickChoosesAgain) {
    ClickAt(60, 100);
    ExpectPending(1, 2);
    // After the cancel the next click must count as a reference again. Were the old reference
    // kept, the click on the pad at (150, 150) would move the points.
    window->CancelShift1Click(window->CancelShift1);
    ExpectPending(0, designCursor);
    ClickAt(150, 150);   // a pad, but no point: no reference and no move
    ExpectPending(0, designCursor);
    ExpectMoved({}, 0, 0);
    EXPECT_FALSE(window->ApsChanged);
}

TEST_F(ShiftTools, TheTargetSnapsToRoundPadsAndRoundPinsOnlyAndCtrlTakesTheClick) {
    struct Case {
        const char* what;
        float x, y;
        TShiftState shift;
        Position landed;
    } cases[] = {
        {"a round pad", 147, 152, {}, {150, 150}},
        {"a thermal pad", 153, 52, {}, {153, 52}},
        {"a rectangular pin", 103, 152, {}, {103, 152}},
        {"a round pin", 172, 102, {}, {170, 100}},
        {"a round pad with Ctrl", 147, 152, {ssCtrl}, {147, 152}},
    };
    for (const Case& c : cases) {
        // The cases build on each other: the reference stays where the last one left it, so its
        // present place is read before it is clicked again.
        const Position from{window->ApsPoints[Reference].X, window->ApsPoints[Reference].Y};
        ClickAt(from.x, from.y);
        ASSERT_EQ(window->ShiftState, 1) << c.what;
        // Without a snap the reference lands on the click itself. This is what the thermal pad,
        // the rectangular pin and the Ctrl case expect.
        ClickAt(c.x, c.y, c.shift);
        EXPECT_FLOAT_EQ(window->ApsPoints[Reference].X, c.landed.x) << c.what;
        EXPECT_FLOAT_EQ(window->ApsPoints[Reference].Y, c.landed.y) << c.what;
        ExpectPending(0, designCursor);
    }
}

TEST_F(ShiftTools, AnAreaLimitsTheMoveToThePointsInsideItDeletedOnesToo) {
    DragOver(20, 45, 50, 15, {ssCtrl});
    ExpectPending(-1, 1);
    EXPECT_TRUE(window->ShiftAreaMode);
    // The corners are kept in the order they were dragged, so the first y is the larger one. Code
    // that uses the area cannot take the first corner for the lowest.
    EXPECT_EQ((std::vector<float>(window->ShiftArea, window->ShiftArea + 4)),
              (std::vector<float>{20, 45, 50, 15}));
    // The reference inside the area is at (35, 25), so the target at (150, 150) makes the move
    // (115, 125).
    ClickAt(35, 25);
    ExpectPending(1, 2);
    ClickAt(150, 150);
    ExpectPending(0, designCursor);
    EXPECT_FALSE(window->ShiftAreaMode);
    // AreaTwin at (45, 35) is inside the area too but on the side not viewed, so it stays.
    ExpectMoved({Deleted, InArea}, 115, 125);
}

TEST_F(ShiftTools, AnAreaWithoutPointsEndsAreaMode) {
    ExpectBox("Area no Point", "Message...");
    DragOver(120, 190, 190, 160, {ssCtrl});
    ExpectPending(0, designCursor);
    EXPECT_FALSE(window->ShiftAreaMode);
    // A region as the reference gesture: the same box, and still idle.
    ExpectBox("Area no Point", "Message...");
    DragOver(120, 190, 190, 160);
    ExpectPending(0, designCursor);
}

TEST_F(ShiftTools, TheImageMovesOnEveryLayerOntoAnApsPoint) {
    Form1->Tag = ToolMode::ShiftImage;
    // The reference snaps to the pad's centre (150, 150), so the target (60, 100) gives a move of
    // (-90, -50).
    ClickAt(150, 152);   // the round pad
    ExpectPending(1, 2);
    ClickAt(62, 101);    // snaps to the APS point at (60, 100); Ctrl plays no part
    ExpectPending(0, designCursor);
    ExpectLayerMoved("TOP", topFile, {0, 1, 2, 3, 4}, -90, -50);
    // The image moves on both layers whichever side is viewed, unlike the points, so that the
    // layers keep their register.
    ExpectLayerMoved("BOTTOM", bottomFile, {0, 1}, -90, -50);
    EXPECT_EQ(window->LayerCount, 2) << "the image is open again";
    // Record 2 is the round pad: 150 - 90 = 60. The window must show the rewritten file and not
    // the old image.
    EXPECT_FLOAT_EQ(window->TopImage[2].X, 60);
    ExpectMoved({}, 0, 0);
}

TEST_F(ShiftTools, TheImageInAnAreaMovesLinesWithBothEndsInsideOnly) {
    Form1->Tag = ToolMode::ShiftImage;
    DragOver(15, 45, 50, 15, {ssCtrl});
    ExpectPending(-1, 1);
    // This pad lies outside the area. The area limits what moves, not which pad may serve as
    // reference.
    ClickAt(50, 156);    // the rotated pad, standing upright
    ExpectPending(1, 2);
    ClickAt(52, 141, {ssCtrl});   // no point: the raw click
    ExpectPending(0, designCursor);
    // From the pad's centre (50, 150) to the raw click (52, 141) is (2, -9). The line that crosses
    // the area's edge stays whole where it was, and so does the reference pad.
    ExpectLayerMoved("TOP", topFile, {0}, 2, -9);
    ExpectLayerMoved("BOTTOM", bottomFile, {0}, 2, -9);
}

TEST_F(ShiftTools, TheImageSaysWhenNoPadIsThere) {
    Form1->Tag = ToolMode::ShiftImage;
    // The image tool reports a click on nothing, whereas the point tool stays silent in that case.
    Script::expectMessageBox(IDOK, "Flash Data not found...");
    ClickAt(100, 190);
    ExpectPending(0, designCursor);
    ExpectBox("Area no Point", "Message...");
    // No flash or line of either layer lies in this strip, so the area is refused and the tool
    // goes back to idle.
    DragOver(120, 130, 190, 110, {ssCtrl});
    ExpectPending(0, designCursor);
}

TEST_F(ShiftTools, AReferenceBelongsToTheToolThatChoseIt) {
    Form1->Tag = ToolMode::ShiftImage;
    ClickAt(150, 150);
    ExpectPending(1, 2);
    Form1->Tag = ToolMode::ShiftAps;
    // The point tool finds a reference waiting but may not use it. It must not clear it either,
    // because the image tool takes it up again below.
    ClickAt(150, 150);   // a target click of the point shift: nothing moves
    ExpectPending(1, 2);
    ExpectMoved({}, 0, 0);
    EXPECT_FALSE(window->ApsChanged);
    EXPECT_EQ(ReadNative(folder.native + "/TOP/QRNW.QZL"), topFile);

    Form1->Tag = ToolMode::ShiftImage;
    // Back in the tool that chose the reference, the waiting shift is completed from (150, 150) as
    // if nothing had come between.
    ClickAt(60, 100);
    ExpectPending(0, designCursor);
    ExpectLayerMoved("BOTTOM", bottomFile, {0, 1}, -90, -50);
}

TEST_F(ShiftTools, APointReferenceCarriesOverToTheOtherPointSet) {
    ClickAt(60, 100);
    Form1->Tag = ToolMode::ShiftParts;
    // The reference (60, 100) was chosen among the APS points, yet the parts tool accepts it. The
    // pin at (170, 100) goes to (210, 60).
    ClickAt(100, 60);   // no snap there: the parts move by (40, -40)
    ExpectPending(0, designCursor);
    ExpectMoved({}, 0, 0);
    EXPECT_FLOAT_EQ(window->PartsPoints[1].X, 210);
    EXPECT_FLOAT_EQ(window->PartsPoints[1].Y, 60);
    EXPECT_TRUE(window->PartsChanged);
}

TEST_F(ShiftTools, ALayerThatCannotBeWrittenIsNamedAndTheOthersMove) {
    Form1->Tag = ToolMode::ShiftImage;
    const std::filesystem::path blocked = folder.native + "/TOP/QRNW.QZL";
    // A folder with the file's name makes saving this layer fail while the other one can still be
    // written. The image is already loaded, so the reference click still finds its pad.
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);   // the new file cannot take its place
    ClickAt(150, 150);
    // Three boxes are scripted for the one target click: the failed save, the summary that names
    // the layer, and the failed reopening.
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.caption, "Save Gerber Image Error...");
    });
    ExpectBox("These layers keep their old image:\nTOP", "Save Gerber Image Error...");
    Script::expectMessageBox(IDOK);   // the layer is no longer there to open
    ClickAt(60, 100);
    // One failing layer must not stop the rest, so the bottom file is still moved by the full
    // distance.
    ExpectLayerMoved("BOTTOM", bottomFile, {0, 1}, -90, -50);
}

// Set Coordinate for Probe.

class ProbeCoordinate : public ShiftTools {
protected:
    // The base opens the board with the point shift tool and takes the starting positions; the
    // tool is changed afterwards.
    void SetUp() override {
        ShiftTools::SetUp();
        Form1->Tag = ToolMode::SetProbeCoordinate;
    }
    std::vector<Position> Fixtures() const {
        std::vector<Position> p;
        for (int i = 0; i < window->ApsCount; ++i)
            p.push_back({window->ApsPoints[i].FixtureX, window->ApsPoints[i].FixtureY});
        return p;
    }
    // Starts from the drawing positions plus the (1000, 2000) that the board gives each fixture
    // pair, so it holds only while the drawing positions recorded at the start are the reference.
    void ExpectFixturesMoved(float dx, float dy) const {
        const std::vector<Position> now = Fixtures();
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_FLOAT_EQ(now[i].x, before[i].x + 1000 + dx) << "point " << i;
            EXPECT_FLOAT_EQ(now[i].y, before[i].y + 2000 + dy) << "point " << i;
        }
    }
    // The dialog is modal and opens within the click, so its answer has to be set before the
    // click.
    void Answer(std::function<void(TXYForm&)> answer) {
        Script::expectModal("XYForm", [answer](TForm& f) { answer(static_cast<TXYForm&>(f)); });
    }
};

TEST_F(ProbeCoordinate, TheDialogShowsThePointsFixturePairAndOkWithItChangesNothingButTheFlag) {
    Answer([](TXYForm& f) {
        EXPECT_EQ(f.Caption.get(), "Set Coordinate for Probe");
        EXPECT_EQ(f.OKBtn->Caption.get(), "OK");
        EXPECT_EQ(f.CancelBtn->Caption.get(), "Cancel");
        EXPECT_EQ(f.Unit, 0);
        // The clicked point is at (60, 100), so its fixture pair is (1060, 2100). These are the
        // values the dialog must offer.
        EXPECT_EQ(f.X, 1060);
        EXPECT_EQ(f.Y, 2100);
        f.OKBtn->Click();
    });
    ClickAt(60, 100);
    ExpectFixturesMoved(0, 0);
    ExpectMoved({}, 0, 0);
    // OK counts as a change even when the values are the same; Cancel in the next test does not.
    EXPECT_TRUE(window->ApsChanged);
}

TEST_F(ProbeCoordinate, TypedValuesMoveEveryPointsFixturePairAndCancelNothing) {
    Answer([](TXYForm& f) { f.CancelBtn->Click(); });
    ClickAt(60, 100);
    ExpectFixturesMoved(0, 0);
    EXPECT_FALSE(window->ApsChanged);

    Answer([](TXYForm& f) {
        // Typing 1100 over 1060 makes a move of 40. The check box turns Y into -2100, and from
        // 2100 that is a move of -4200, which goes to the points of both sides.
        StationTest::Retype(f.MaskEdit2, "1100");
        f.CheckBox2->Checked = true;   // Y -2100
        f.OKBtn->Click();
    });
    ClickAt(60, 100);
    ExpectFixturesMoved(40, -4200);
    ExpectMoved({}, 0, 0);
    EXPECT_TRUE(window->ApsChanged);
}

TEST_F(ProbeCoordinate, TwoPointsOrNoneAskNothing) {
    ExpectBox("Please select only point.", "Message...");
    ClickAt(102, 60);
    // A click on nothing passes without a box, while an empty region is reported. No dialog is
    // scripted in this test.
    ClickAt(10, 190);
    ExpectBox("Area no Point", "Message...");
    DragOver(120, 190, 190, 160);
    EXPECT_FALSE(window->ApsChanged);
}

TEST_F(ShiftTools, FixtureTransformsRotateMirrorAndShiftThePairOfTheChosenSide) {
    // Two records that differ in their side alone, so any difference between them afterwards comes
    // from the side argument. A new record has side 0, the top.
    std::vector<POINT_DATA> points(2);
    points[0].FixtureX = 600;
    points[0].FixtureY = 500;
    points[1] = points[0];
    points[1].Side = PointSideBottom;
    TForm2& board = *window;
    struct Case {
        int type, side;
        Position top, bottom;
        bool changed;
    } cases[] = {
        {FixtureTransform::Rotate, PointSideAll, {500, 400}, {500, 400}, true},
        {FixtureTransform::Mirror, PointSideTop, {-100, 500}, {600, 500}, true},
        {FixtureTransform::Shift, PointSideBottom, {600, 500}, {610, 520}, true},
        {3, PointSideAll, {600, 500}, {600, 500}, false},
    };
    for (const Case& c : cases) {
        // Each case works on its own copy. The function changes the records it is given, not the
        // window's, but raises the changed flag on the window.
        std::vector<POINT_DATA> p = points;
        board.ApsChanged = false;
        // The last two numbers are a distance for a shift. A rotation takes them as its centre:
        // (600, 500) about (500, 500) gives (500, 400). The mirror comes to 500 - 600 = -100, so
        // there 500 is the sum of old and new x, not the axis.
        TransformPoints(&board, 2, p.data(), PointSets::Aps, c.type, c.side,
                        c.type == FixtureTransform::Shift ? 10 : 500,
                        c.type == FixtureTransform::Shift ? 20 : 500);
        EXPECT_FLOAT_EQ(p[0].FixtureX, c.top.x) << c.type;
        EXPECT_FLOAT_EQ(p[0].FixtureY, c.top.y) << c.type;
        EXPECT_FLOAT_EQ(p[1].FixtureX, c.bottom.x) << c.type;
        EXPECT_FLOAT_EQ(p[1].FixtureY, c.bottom.y) << c.type;
        EXPECT_EQ(board.ApsChanged, c.changed) << c.type;
    }
}

}  // namespace
