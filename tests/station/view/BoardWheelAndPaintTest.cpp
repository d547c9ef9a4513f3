// The board view's paint, the three redraw levels and the wheel zoom that
// renders once the wheel has settled.
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/Timer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/script/Mouse.h"
#include "platform/system/types/Clock.h"
#include "station/view/SmallViews.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/NavigationFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using BoardFixture::NavigationTest;
using BoardFixture::TwoLayerBoard;

void Advance(std::uint64_t ms) { Platform::CurrentManualClock()->Advance(ms); }

class BoardWheelAndPaint : public NavigationTest {
protected:
    // A pixel the view does not draw, to see whether the paint box was redrawn.
    static constexpr int kMarkX = 3;
    static constexpr int kMarkY = 3;
    void Mark() { window->PaintBox1->Canvas->Pixels[kMarkX][kMarkY] = clWhite; }
    bool MarkStays() const { return window->PaintBox1->SurfacePixel(kMarkX, kMarkY) == clWhite; }
    void Paint() { window->PaintBox1->OnPaint(window->PaintBox1); }
};

TEST_F(BoardWheelAndPaint, NotchesWithinATickZoomAboutTheCursorAndRenderOnce) {
    OpenAtHome();
    window->DragEndX = 60;
    window->DragEndY = 50;
    float bx, by;
    ScreenToBoard(window, 60, 50, &bx, &by);
    const float scale = window->ViewScale;
    Mark();

    for (int notch = 0; notch < 3; ++notch) Script::mouseWheel(window->PaintBox1, 120, 60, 50);
    EXPECT_NEAR(window->ViewScale, scale * 0.9f * 0.9f * 0.9f, scale * 1e-4f);
    // The pixel origin is whole: each notch may move the point by a pixel.
    float ax, ay;
    ScreenToBoard(window, 60, 50, &ax, &ay);
    EXPECT_NEAR(ax, bx, 3 * window->ViewScale);
    EXPECT_NEAR(ay, by, 3 * window->ViewScale);
    EXPECT_FALSE(Rendered());
    EXPECT_TRUE(MarkStays());
    EXPECT_TRUE(window->MouseWheelTimer->Enabled.get());

    Advance(100);   // the tick that follows the notches only settles
    EXPECT_FALSE(Rendered());
    Advance(100);
    EXPECT_TRUE(Rendered());
    EXPECT_FALSE(MarkStays());
    EXPECT_FALSE(window->AtHomeView);
    EXPECT_FALSE(window->MouseWheelTimer->Enabled.get());
    Advance(1000);
    EXPECT_FALSE(Rendered());

    // A notch between two ticks puts the render off by one more tick; the
    // wheel down undoes the zoom about the same point.
    Script::mouseWheel(window->PaintBox1, -120, 60, 50);
    Advance(100);
    Script::mouseWheel(window->PaintBox1, -120, 60, 50);
    Advance(100);
    EXPECT_FALSE(Rendered());
    Script::mouseWheel(window->PaintBox1, -120, 60, 50);
    Advance(200);
    EXPECT_TRUE(Rendered());
    EXPECT_NEAR(window->ViewScale, scale, scale * 1e-4f);
    ScreenToBoard(window, 60, 50, &ax, &ay);
    EXPECT_NEAR(ax, bx, 6 * window->ViewScale);
    EXPECT_NEAR(ay, by, 6 * window->ViewScale);
}

TEST_F(BoardWheelAndPaint, APaintWhilePrintingOnlyRecordsItAndASkippedPaintIsSkippedOnce) {
    OpenAtHome();
    window->Printing = true;
    Mark();
    Paint();
    EXPECT_TRUE(window->PaintDuringPrint);
    EXPECT_TRUE(MarkStays());
    window->Printing = false;

    window->SkipNextPaint = true;
    Paint();
    EXPECT_FALSE(window->SkipNextPaint);
    EXPECT_TRUE(MarkStays());
    window->AlignCrossShown = true;
    Paint();   // the back buffer is copied back, without a render
    EXPECT_FALSE(MarkStays());
    EXPECT_FALSE(Rendered());
    EXPECT_FALSE(window->AlignCrossShown);
    EXPECT_FALSE(window->Drawing);
}

TEST_F(BoardWheelAndPaint, TheFirstPaintLoadsTheBoard) {
    OpenWindow("NAV", TwoLayerBoard());
    window->PaintBox1->Align = alNone;
    window->PaintBox1->SetBounds(0, 0, kWidth, kHeight);
    ASSERT_EQ(window->BackBuffer, nullptr);
    window->FormResize(window);   // nothing to refit before the first paint
    EXPECT_EQ(window->LayerCount, 0);
    Paint();
    EXPECT_EQ(window->LayerCount, 2);
    ASSERT_NE(window->BackBuffer, nullptr);
    EXPECT_TRUE(window->AtHomeView);
    EXPECT_TRUE(Rendered());
    EXPECT_EQ(PaintBoxPixel(100, 100), kTopColour);

    // Once loaded, a resize reloads and fits the board to the new size,
    // unless the window is minimised.
    window->PaintBox1->SetBounds(0, 0, 120, 90);
    window->WindowState = wsMinimized;
    window->FormResize(window);
    EXPECT_EQ(window->BackBuffer->Width, kWidth);
    window->WindowState = wsNormal;
    window->FormResize(window);
    EXPECT_EQ(window->BackBuffer->Width, 120);
    EXPECT_EQ(window->BackBuffer->Height, 90);
    EXPECT_EQ(window->ViewWidth, 120);
    EXPECT_TRUE(window->AtHomeView);
    EXPECT_EQ(PaintBoxPixel(100, 100), kTopColour);
}

TEST_F(BoardWheelAndPaint, EachFreshLevelRedrawsWhatItShould) {
    OpenAtHome();
    ASSERT_TRUE(window->TopHomeCached);

    // Level 1 renders only while redraws are enabled.
    window->RedrawEnabled = false;
    window->AlignCrossShown = true;
    window->FirstLayerColor = clYellow;
    window->Fresh2->Click();
    EXPECT_FALSE(Rendered());
    EXPECT_TRUE(window->AlignCrossShown);
    window->RedrawEnabled = true;
    window->Fresh2->Click();   // at home: the cached image is dropped, not copied
    EXPECT_TRUE(Rendered());
    EXPECT_EQ(PaintBoxPixel(100, 100), clYellow);
    EXPECT_FALSE(window->AlignCrossShown);

    // Level 10 copies the back buffer and nothing else.
    Mark();
    window->RubberRectShown = true;
    window->DragStartX = 10;
    window->DragStartY = 10;
    window->DragEndX = 50;
    window->DragEndY = 40;
    window->Fresh1->Click();
    EXPECT_FALSE(MarkStays());
    EXPECT_FALSE(Rendered());
    EXPECT_EQ(window->PaintBox1->SurfacePixel(30, 10), clBlack);

    // Any other level copies it and draws the overlays again: the rubber band.
    Mark();
    window->Fresh3->Click();
    EXPECT_FALSE(MarkStays());
    EXPECT_FALSE(Rendered());
    EXPECT_EQ(window->PaintBox1->SurfacePixel(30, 10), clWhite);
    EXPECT_EQ(window->PaintBox1->SurfacePixel(50, 25), clWhite);
    EXPECT_FALSE(window->TopHomeCached);

    // A sender that is no menu item does nothing at all.
    Mark();
    window->AlignCrossShown = true;
    window->Fresh2Click(window->PaintBox1);
    EXPECT_TRUE(MarkStays());
    EXPECT_TRUE(window->AlignCrossShown);
}

// The leader line of a zoom mark lives on the paint box only: a full render
// and an overlay redraw bring it back, a plain copy of the back buffer not.
TEST_F(BoardWheelAndPaint, ZoomMarkLeaderLinesAreDrawnOverTheView) {
    OpenAtHome();
    window->MarkedNets[0] = 1;
    DrawZoomWindow(window, 0, 0, 500, 400);
    const auto leaderStart = [this] { return PaintBoxPixel(500, 400); };
    ASSERT_NE(leaderStart(), clBlack);
    window->Fresh1->Click();
    EXPECT_EQ(leaderStart(), clBlack);
    window->Fresh2->Click();
    EXPECT_NE(leaderStart(), clBlack);
    window->Fresh1->Click();
    window->Fresh3->Click();
    EXPECT_NE(leaderStart(), clBlack);
}

TEST_F(BoardWheelAndPaint, AStaleCacheIsDroppedByTheNextFullRedraw) {
    OpenAtHome();
    window->FirstLayerColor = clYellow;
    window->GoHome1->Click();   // the cached home image
    EXPECT_EQ(PaintBoxPixel(100, 100), kTopColour);
    window->ShiftUp1->Click();
    window->CachesStale = true;
    window->GoHome1->Click();
    EXPECT_EQ(PaintBoxPixel(100, 100), kTopColour);
    window->ShiftUp1->Click();
    window->Fresh2->Click();   // away from home, but stale
    EXPECT_FALSE(window->CachesStale);
    window->GoHome1->Click();
    EXPECT_EQ(PaintBoxPixel(100, 100), clYellow);
}

}  // namespace
