// Ask Point driven by the mouse on a small board, its dialogs scripted: the
// elements at a click in turn and in the colours of their turns, a dragged
// region, "Data not found..", APS points before part pins, and what an edit
// of a point does to the board.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/MaskEdit.h"
#include "platform/forms/Menus.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "station/common/RenderOptions.h"
#include "station/shell/Form1.h"
#include "station/view/PointForm.h"
#include "station/view/PointForm2.h"
#include "station/view/ToolModes.h"
#include "station/view/ViewTransform.h"
#include "station/view/ZoomSteps.h"
#include "tests/station/support/GestureFixture.h"
#include "tests/station/support/Retype.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::GestureTest;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Layer;
using BoardFixture::Line;
using BoardFixture::POINT_DATA;
using BoardFixture::PartPin;
using BoardFixture::Polygon;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRotatedRectangle;
using StationTest::Retype;

// Drives the Ask Point tool through simulated clicks and drags on one fixed board and answers its
// dialogs from scripts. AskBoard builds the records and points, the fixture opens them in a view
// with the tool active, and each test queues the dialog it expects before the gesture, because the
// dialog runs inside the click. Checks made in the script see the board while the dialog is open;
// those after the click see what was written back or redrawn. The colours here are the highlights
// by turn, starting again at red after grey.
const TColor kRed = RGB(255, 0, 0), kYellow = RGB(255, 255, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 128, 0),
             kGrey = RGB(128, 128, 128);

// Six elements under (60, 140), from the top of the list: two stacked
// flashes, a rotated pad, a line and two nested outlines; at (150..190,
// 25..50) a flash, a line across and an outline whose list starts with
// vertices; a flash at (100, 30). APS points on both sides, a part pin under
// the first.
Board AskBoard() {
    Layer top{"TOP", LayerTypeSignalTop, {}};
    std::vector<IMAGE_OBJ_DATA> fragment =
        Polygon({.vertices = {{150, 30}, {170, 30}, {170, 50}, {150, 50}}, .net = 41});
    // Leaves out the start marker and the first vertex, so the layer's list opens in the middle of
    // an outline. It has to stay the first element for that: records placed before it would give
    // the search something to run into.
    top.records.assign(fragment.begin() + 2, fragment.end());
    for (const auto& outline : {Polygon({.vertices = {{50, 130}, {70, 130}, {70, 150}, {50, 150}}, .net = 21}),
                                Polygon({.vertices = {{30, 110}, {90, 110}, {90, 170}, {30, 170}}, .net = 22})})
        top.records.insert(top.records.end(), outline.begin(), outline.end());
    // From here each record lies above the ones before it, so the push order fixes the order in
    // which a click reports them: 26, 25, 24 and 23, then the outlines 22 and 21.
    top.records.push_back(Line({.from = {20, 140}, .to = {100, 140}, .halfWidth = 3, .net = 23}));
    top.records.push_back(Flash({.x = 60, .y = 140, .halfX = 6, .halfY = 3, .shape = ShapeRotatedRectangle,
                                 .net = 24, .rotation = 30}));
    top.records.push_back(Flash({.x = 60, .y = 140, .halfX = 8, .net = 25}));
    top.records.push_back(Flash({.x = 60, .y = 140, .halfX = 6, .net = 26}));
    top.records.push_back(Flash({.x = 180, .y = 25, .halfX = 4, .net = 31}));
    top.records.push_back(Line({.from = {120, 40}, .to = {199, 40}, .net = 32}));
    top.records.push_back(Flash({.x = 100, .y = 30, .halfX = 4, .net = 33}));

    // The net is 50 plus the channel, so it never equals an image net, and Grid 3 against the
    // pin's 7 lets a dialog's caption show which kind of point it got.
    auto aps = [](float x, float y, int chnb, std::int16_t side) {
        POINT_DATA p = ApsPoint({.x = x, .y = y, .chnb = chnb, .net = 50 + chnb, .side = side});
        p.Grid = 3;
        return p;
    };
    // The order counts, as the edit tests compare channels and positions by index. Points 0 and 3
    // share a place on opposite sides, so the viewed side decides which one a click gets. Point 5
    // is deleted but still takes part in shifts.
    std::vector<POINT_DATA> points = {aps(150, 150, 10, PointSideTop),  aps(120, 180, 5, PointSideTop),
                                      aps(180, 180, 12, PointSideTop),  aps(150, 150, 11, PointSideBottom),
                                      aps(30, 30, 9, PointSideBottom),  aps(100, 180, 15, PointSideTop)};
    points[5].State = PointStateDeleted;
    POINT_DATA pin = PartPin({.part = "U1", .pin = "1", .x = 150, .y = 150});
    pin.Grid = 7;
    return Board{{top}, points, std::vector<POINT_DATA>{pin}, {}};
}

class AskPointTool : public GestureTest {
protected:
    // The dialogs are made first and put into the globals through which the tool reaches them. The
    // three display switches are set before the view opens, so the first drawing already has
    // points, pins and lines. Form2 comes last because the window exists only after OpenView.
    void SetUp() override {
        GestureTest::SetUp();
        pointForm = std::make_unique<TPointForm>(nullptr);
        pointForm2 = std::make_unique<TPointForm2>(nullptr);
        PointForm = pointForm.get();
        PointForm2 = pointForm2.get();
        Form1->ShowAPSData1->Checked = true;
        Form1->ShowPartData1->Checked = true;
        Form1->LineSwitch1->Checked = true;
        OpenView(AskBoard(), kSide, ToolMode::AskPoint);
        Form2 = window;
    }
    void TearDown() override {
        // Cleared before the base fixture tears down, so the global no longer names this test's
        // window by then.
        Form2 = nullptr;
        GestureTest::TearDown();
    }

    // The next Point Info: the element shown and the colour at a pixel after
    // each OK, nets and colours in turn; the OK after the last closes it.
    void ExpectElements(std::vector<int> nets, std::vector<TColor> colours, int px, int py) {
        // The lists are captured by copy, since the script runs during a later click, when this
        // method has returned. Each OK but the last moves the same dialog on to the next element,
        // so the result has to be mrNone before each press and mrOk only after the last one. The
        // element index then equals the number of elements shown. A shorter colour list leaves the
        // remaining pixels unchecked.
        Script::expectModal("PointForm", [=, this](TForm& f) {
            auto& dialog = static_cast<TPointForm&>(f);
            EXPECT_EQ(dialog.Caption.get(), "Ask Point - Gerber Image");
            for (std::size_t i = 0; i < nets.size(); ++i) {
                EXPECT_EQ(dialog.ElementData.Net, nets[i]) << "element " << i + 1;
                if (i < colours.size()) {
                    EXPECT_EQ(Pixel(px, py), colours[i]) << "element " << i + 1;
                }
                EXPECT_EQ(dialog.ModalResult.get(), mrNone);
                dialog.OKBtn->Click();
            }
            EXPECT_EQ(dialog.ModalResult.get(), mrOk);
            EXPECT_EQ(dialog.ElementIndex, static_cast<int>(nets.size()));
        });
    }

    // The next Point Info2, answered by `answer`.
    void ExpectPointDialog(std::function<void(TPointForm2&)> answer) {
        // The answer is copied into the script because it is called only when the dialog opens.
        Script::expectModal("PointForm2", [answer](TForm& f) { answer(static_cast<TPointForm2&>(f)); });
    }

    std::unique_ptr<TPointForm> pointForm;
    std::unique_ptr<TPointForm2> pointForm2;
};

TEST_F(AskPointTool, AClickShowsEachElementAtItInTheColourOfItsTurn) {
    const int px = 60, py = Row(140);
    // Read before the click, as the highlights are painted over this very pixel while the dialog
    // is open.
    const TColor rendered = Pixel(px, py);
    ExpectElements({26, 25, 24, 23, 22, 21}, {kRed, kYellow, kBlue, kGreen, kGrey, kRed}, px, py);
    Click(px, py);
    EXPECT_EQ(Pixel(px, py), rendered) << "the view is copied back without the highlights";
    EXPECT_FALSE(window->RubberRectShown);
    EXPECT_EQ(Screen->Cursor, crDefault);

    // Without lines, the line is passed over.
    Form1->LineSwitch1->Checked = false;
    // Only net 23 is a line at this place, so it alone drops out and the others keep their order.
    ExpectElements({26, 25, 24, 22, 21}, {}, px, py);
    Click(px, py);
}

TEST_F(AskPointTool, ARegionReportsWhatLiesInsideOrCrossesIt) {
    ExpectElements({32, 31, 41}, {}, 0, 0);
    Drag(140, Row(20), 190, Row(60));
}

TEST_F(AskPointTool, DataNotFoundOnAClickOnly) {
    Move(20, Row(20));   // a hover finds nothing and says nothing
    Script::expectMessageBox(IDOK, "Data not found..");
    Click(20, Row(20));

    // With the image hidden, a click that hits no point shows nothing.
    Form1->ShowGerberImage1->Checked = false;
    // No script is queued for these two clicks, so a message box or a dialog would fail the test.
    // The second one is on the six stacked elements, which must not be found while the image is
    // hidden.
    Click(20, Row(20));
    Click(60, Row(140));
}

// The top point 0 and the pin U1.1 share (150, 150). With points shown the click gets channel 10;
// with them hidden it falls through to the pin. An OK without an edit must leave both change flags
// unset, or the board would count as modified.
TEST_F(AskPointTool, APointComesBeforeAPartPinAtTheSamePlace) {
    ExpectPointDialog([](TPointForm2& f) {
        EXPECT_EQ(f.Caption.get(), "Ask Point - APS Data  Grid:3");
        EXPECT_FALSE(f.EditMode1->Enabled);
        EXPECT_EQ(f.PointData.Chnb, 10);
        f.CancelBtn->Click();
    });
    Click(150, Row(150));

    Form1->ShowAPSData1->Checked = false;
    ExpectPointDialog([](TPointForm2& f) {
        EXPECT_EQ(f.Caption.get(), "Ask Point - Parts Data  Grid:7");
        EXPECT_TRUE(f.EditMode1->Enabled);
        EXPECT_EQ(std::string(f.PointData.PartsId), "U1.1");
        f.OKBtn->Click();   // unchanged: nothing to write back
    });
    Click(150, Row(150));
    EXPECT_FALSE(window->PartsChanged);
    EXPECT_FALSE(window->ApsChanged);
}

// Channel 10 becomes 15, so each channel from 10 up gains 5: 12 gives 17, 11 on the bottom gives
// 16 and the deleted point's 15 gives 20. The channels 5 and 9 are below the old number and stay.
// The header limits are worked out again per side, and the top's highest, 20, comes from the
// deleted point.
TEST_F(AskPointTool, ShiftChnbRenumbersFromTheOldChannelOnBothSides) {
    ExpectPointDialog([](TPointForm2& f) {
        f.Edit->Click();
        Retype(f.MaskEdit1, "15");
        ASSERT_TRUE(f.ShiftChnbBox->Enabled);
        f.ShiftChnbBox->Checked = true;
        f.OKBtn->Click();
    });
    Click(150, Row(150));
    std::vector<int> channels;
    for (int i = 0; i < window->ApsCount; ++i) channels.push_back(window->ApsPoints[i].Chnb);
    EXPECT_EQ(channels, (std::vector<int>{15, 5, 17, 16, 9, 20}));
    EXPECT_EQ(window->ApsHeader.LowestChnb[PointSideTop], 5);
    EXPECT_EQ(window->ApsHeader.HighestChnb[PointSideTop], 20);
    EXPECT_EQ(window->ApsHeader.LowestChnb[PointSideBottom], 9);
    EXPECT_EQ(window->ApsHeader.HighestChnb[PointSideBottom], 16);
    EXPECT_TRUE(window->ApsChanged);
    EXPECT_FALSE(window->PartsChanged);
}

// X goes from 150 to 160, so the top points gain 10: 120 gives 130, 180 gives 190 and the deleted
// one goes from 100 to 110. Point 3 is at the same place but on the bottom and stays, as does the
// part pin.
TEST_F(AskPointTool, ShiftAllMovesEveryPointOfTheViewedSideDeletedOnesToo) {
    ExpectPointDialog([](TPointForm2& f) {
        f.Edit->Click();
        Retype(f.MaskEdit2, "160");
        f.ShiftAllBox->Checked = true;
        f.OKBtn->Click();
    });
    Click(150, Row(150));
    std::vector<float> xs;
    for (int i = 0; i < window->ApsCount; ++i) xs.push_back(window->ApsPoints[i].X);
    EXPECT_EQ(xs, (std::vector<float>{160, 130, 190, 150, 30, 110}));
    EXPECT_EQ(window->ApsPoints[1].FixtureX, 120) << "no change of UX, no shift of it";
    EXPECT_EQ(window->PartsPoints[0].X, 150);
    EXPECT_TRUE(window->ApsChanged);
}

TEST_F(AskPointTool, TheEditedPointIsDrawnAtItsNewPlaceInTheHomeView) {
    Form1->ShowPartData1->Checked = false;   // the pin would cover the point's centre
    window->GoHome1Click(window->GoHome1);
    // The home picture has to be cached before the edit. Otherwise the return home at the end
    // would show nothing about whether an old picture was kept with the point still at 150.
    ASSERT_TRUE(window->TopHomeCached);
    const TColor aps = ReadRenderOptions().apsColor;
    ASSERT_EQ(PaintBoxPixel(150, 150), aps);
    ZoomStep(window, 1, 0, 0);
    ASSERT_FALSE(window->AtHomeView);

    int x, y;
    // After the zoom step board and screen positions no longer agree, so the click position is
    // worked out anew and checked to be inside the view.
    BoardToScreen(window, &x, &y, 150, 150);
    ASSERT_TRUE(x >= 0 && x < kSide && y >= 0 && y < kSide);
    ExpectPointDialog([](TPointForm2& f) {
        f.Edit->Click();
        Retype(f.MaskEdit2, "120");
        f.OKBtn->Click();
    });
    Click(x, y);
    EXPECT_EQ(PaintBoxPixel(120, 150), aps) << "drawn at once";

    window->GoHome1Click(window->GoHome1);
    EXPECT_EQ(PaintBoxPixel(120, 150), aps);
    // The old place must be free too: drawing only the new pad over the kept picture would leave
    // the point visible twice.
    EXPECT_NE(PaintBoxPixel(150, 150), aps);
}

}  // namespace
