// Mouse gestures on the board view, sent the window system's way: what a
// press starts, the rubber band and its clamp, the zoom window's 40-mil rule,
// the Alt click's recentring and the pointer it moves.
#include "platform/forms/Application.h"
#include "platform/forms/CursorPos.h"
#include "platform/forms/PaintBox.h"
#include "station/common/SmallViewShared.h"
#include "station/shell/Form1.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/GestureFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using BoardFixture::GestureTest;

// Passed as the view's mode. With it a drag only draws the rubber band, so the tests that use it
// can watch the band and the overview without a zoom changing the view under them.
constexpr int kNoTool = -1;
// The zoom window's mode. The SecondPageButton case below expects mode 19 to act the same way.
constexpr int kZoomIn = 9;

class MouseGestures : public GestureTest {};

TEST_F(MouseGestures, ARightPressOnlyFocusesTheWindowAndClearsTheLayerListFocus) {
    OpenView(200, kZoomIn);
    Form1->Show();
    window->Show();
    Application->ProcessMessages();
    // Form1 takes the focus first so that the press has something to change; if the window already
    // had it, the Focused check after the press would prove nothing.
    Form1->SetFocus();
    Application->ProcessMessages();
    ASSERT_FALSE(window->Focused());
    Form1->LayerListActive = 1;
    // Shown, the window has laid out and drawn its own view.
    const std::vector<TColor> before = Surface();
    const std::vector<float> view = Window();
    Press(60, 60, {}, mbRight);
    EXPECT_TRUE(window->Focused());
    EXPECT_EQ(Form1->LayerListActive, 0);
    EXPECT_FALSE(window->MouseDragging);
    // The right press must not have begun a drag, so this move and the release may neither draw a
    // band nor change the board window.
    Move(150, 150);
    Release(150, 150, {}, mbRight);
    EXPECT_EQ(Surface(), before);
    EXPECT_EQ(Window(), view);
}

TEST_F(MouseGestures, ALeftPressWhileTheMouseIsDisabledStartsNothing) {
    OpenView(200, kZoomIn);
    window->MouseEnabled = false;
    const std::vector<TColor> before = Surface();
    // 130 pixels each way at one unit per pixel is well over the 40-unit rule, so only the
    // disabled mouse can keep this drag from zooming.
    Drag(20, 20, 150, 150);
    EXPECT_FALSE(window->MouseDragging);
    EXPECT_EQ(Surface(), before);
    EXPECT_EQ(Window(), (std::vector<float>{0, 0, 200, 200}));
}

TEST_F(MouseGestures, TheBandsMovingCornerStaysInsideTheWindow) {
    OpenView(200, kNoTool);
    Press(150, 40);
    // The view's pixels run from 0 to 199, so 260 is held at 199 and -30 at 0. Only the moving
    // corner is clamped; the corner of the press stays at (150, 40).
    Move(260, -30);
    EXPECT_EQ(window->DragEndX, 199);
    EXPECT_EQ(window->DragEndY, 0);
    Move(-5, 500);
    EXPECT_EQ(window->DragEndX, 0);
    EXPECT_EQ(window->DragEndY, 199);
    EXPECT_EQ(window->DragStartX, 150);
    EXPECT_EQ(window->DragStartY, 40);
    // A release outside the window must still end the drag.
    Release(-5, 500);
    EXPECT_FALSE(window->MouseDragging);
}

// Drawing the expected band once more must leave the view as it was.
TEST_F(MouseGestures, WithoutAToolADragShowsTheBandAndLeavesNoPixelBehind) {
    OpenView(200, kNoTool);
    const std::vector<TColor> before = Surface();
    Press(30, 30);
    Move(90, 120);
    EXPECT_NE(Surface(), before);
    window->DrawXorRect(30, 30, 90, 120);
    EXPECT_EQ(Surface(), before) << "the band from the press to the cursor";
    // XOR drawing is its own inverse: the draw above removed the band and this one puts it back.
    // Without it the view's own erase on the next move would draw a band instead of removing one.
    window->DrawXorRect(30, 30, 90, 120);
    Move(170, 60);
    // The cursor is beyond the lower right corner, so the band ends at pixel (199, 199).
    Move(250, 250);
    window->DrawXorRect(30, 30, 199, 199);
    EXPECT_EQ(Surface(), before) << "the band pinned to the window's corner";
    window->DrawXorRect(30, 30, 199, 199);
    Release(250, 250);
    EXPECT_EQ(Surface(), before);
    EXPECT_EQ(Window(), (std::vector<float>{0, 0, 200, 200}));
}

struct ZoomWindowCase {
    const char* name;
    // The zoom rule counts board units, not pixels. At 400 units a pixel is 2 units, so a 20-pixel
    // drag is 40 units and zooms, while 19 pixels are 38 units and do not.
    float extent;   // board units shown across the 200-pixel view
    int dx, dy;     // the drag in pixels
    bool zooms;
    int mode = kZoomIn;
};

void PrintTo(const ZoomWindowCase& c, std::ostream* os) { *os << c.name; }

class ZoomWindowRule : public MouseGestures, public ::testing::WithParamInterface<ZoomWindowCase> {};

// 40 board units in both directions make a zoom window, at any zoom.
TEST_P(ZoomWindowRule, FortyBoardUnitsEachWayZoomSmallerDoesNothing) {
    const ZoomWindowCase& c = GetParam();
    OpenView(200, c.mode);
    ShowBoardWindow(200, 200, c.extent);
    const float scale = window->ViewScale;
    const std::vector<float> before = Window();
    float left, bottom, right, top;
    // The expected corners are converted before the drag, because ScreenToBoard goes by the
    // current view and a zoom replaces it. Pixel rows count downwards, so row 180 gives the bottom
    // edge and row 180 - dy the top. For Square40 the box is board 20 .. 60 in both directions.
    ScreenToBoard(window, 20, 180, &left, &bottom);
    ScreenToBoard(window, 20 + c.dx, 180 - c.dy, &right, &top);
    window->PaintBox1->Canvas->Pixels[5][5] = clWhite;   // gone after a render

    Drag(20, 180, 20 + c.dx, 180 - c.dy);

    // Too small a box must leave no trace: the same window, the same scale, and the white marker
    // pixel still there because nothing was rendered over it.
    if (!c.zooms) {
        EXPECT_EQ(Window(), before);
        EXPECT_EQ(window->ViewScale, scale);
        EXPECT_EQ(Pixel(5, 5), clWhite) << "not redrawn";
        return;
    }
    // The dragged box becomes the view's window.
    EXPECT_EQ(Window(), (std::vector<float>{left, bottom, right, top}));
    // The scale is board units per pixel across the 200-pixel view: a box 40 units wide gives 40 /
    // 200 = 0.2.
    EXPECT_FLOAT_EQ(window->ViewScale, (right - left) / 200);
    EXPECT_FALSE(window->AtHomeView);
    EXPECT_NE(Pixel(5, 5), clWhite) << "rendered";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZoomWindowRule,
                         ::testing::Values(ZoomWindowCase{"Narrow39", 200, 39, 60, false},
                                           ZoomWindowCase{"Low39", 200, 60, 39, false},
                                           ZoomWindowCase{"Square40", 200, 40, 40, true},
                                           ZoomWindowCase{"HalfScaleLow", 400, 40, 19, false},
                                           ZoomWindowCase{"HalfScaleSquare", 400, 20, 20, true},
                                           ZoomWindowCase{"SecondPageButton", 200, 45, 45, true, 19}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseGestures, WithCtrlTheZoomToolLooksForANetInsteadOfZooming) {
    OpenView(200, kZoomIn);
    // 60 by 60 units would zoom without Ctrl, so the unchanged window shows that the key alone
    // turns the zoom off.
    Drag(20, 180, 80, 120, TShiftState{ssCtrl});
    EXPECT_EQ(Window(), (std::vector<float>{0, 0, 200, 200}));
}

TEST_F(MouseGestures, AltClickRecentresOnThePointAtTheSameScaleAndPutsThePointerOnIt) {
    OpenView(200, kZoomIn);
    window->PaintBox1->Canvas->Pixels[5][5] = clWhite;
    Click(50, 150, TShiftState{ssAlt});   // board (50, 50)
    // The view keeps its 200 units and is centred on the clicked point: 50 - 100 = -50 and 50 +
    // 100 = 150 in both directions.
    EXPECT_EQ(Window(), (std::vector<float>{-50, -50, 150, 150}));
    EXPECT_EQ(window->ViewScale, 1.0f);
    EXPECT_NE(Pixel(5, 5), clWhite) << "rendered";
    TPoint pointer;
    ASSERT_TRUE(GetCursorPos(&pointer));
    // GetCursorPos answers in screen coordinates, so the point is brought into the paint box
    // before it is compared with the centre of the 200-pixel view.
    EXPECT_EQ(window->PaintBox1->ScreenToClient(pointer), TPoint(100, 100));
    // The board point clicked is now under the pointer.
    float x, y;
    ScreenToBoard(window, 100, 100, &x, &y);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 50);
}

TEST_F(MouseGestures, AltDragOfAZoomWindowDoesNothing) {
    OpenView(200, kZoomIn);
    window->PaintBox1->Canvas->Pixels[5][5] = clWhite;
    // 40 by 40 units is just large enough to zoom, and a plain Alt click would recentre; Alt with
    // a drag must do neither.
    Drag(20, 180, 60, 140, TShiftState{ssAlt});
    EXPECT_EQ(Window(), (std::vector<float>{0, 0, 200, 200}));
    EXPECT_EQ(Pixel(5, 5), clWhite) << "not redrawn";
}

TEST_F(MouseGestures, TheOverviewFollowsTheCursorOnlyWhenItMovedMoreThanThreePixels) {
    OpenView(200, kNoTool);
    // The alignment is dropped first so that the bounds set next are kept.
    Form1->ViewPaintBox1->Align = alNone;
    Form1->ViewPaintBox1->SetBounds(0, 0, 100, 100);
    const SmallViewPoints& overview = window->ViewState.smallViews.points;
    // True when the overview's stored point is exactly the board point under pixel (x, y). One
    // pixel is one board unit here, so neighbouring pixels cannot be confused.
    auto followed = [&](int x, int y) {
        float bx, by;
        ScreenToBoard(window, x, y, &bx, &by);
        return overview.overviewX == bx && overview.overviewY == by;
    };
    // The second of two distant moves redraws the overview, wherever it was last.
    Move(150, 20);
    Move(50, 150);
    ASSERT_TRUE(followed(50, 150));
    Move(53, 147);
    EXPECT_TRUE(followed(50, 150)) << "3 pixels each way: no redraw";
    // The distance is counted from the last point followed, (50, 150), not from the last move.
    // From (53, 147) this is only 1 and 3 pixels, yet the overview follows because X is 4 away
    // from 50.
    Move(54, 150);
    EXPECT_TRUE(followed(54, 150)) << "4 pixels in X";
    Move(51, 153);
    EXPECT_TRUE(followed(54, 150));
    // Again from the last point followed, (54, 150): 3 pixels in X and 4 in Y, so Y alone is
    // enough.
    Move(51, 146);
    EXPECT_TRUE(followed(51, 146)) << "4 pixels in Y";
}

}  // namespace
