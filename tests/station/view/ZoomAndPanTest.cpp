// Zoom steps around the view's centre or onto a point, and what the press of
// a drag-pan or drag-zoom gesture keeps for the moves that follow.
#include "platform/forms/Application.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "station/shell/Form1.h"
#include "station/view/ZoomSteps.h"
#include "tests/station/support/GestureFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using BoardFixture::GestureTest;

// One row per zoom step: the arguments passed to ZoomStep, then the scale and window expected
// afterwards.
struct StepCase {
    const char* name;
    int mode;
    float centreX, centreY;
    // Mils per pixel, so a smaller value shows less board: 0.5 covers 100 mils across 200 pixels,
    // 2.0 covers 400.
    float scale;
    // Low x, low y, high x, high y.
    std::vector<float> window;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class ZoomSteps : public GestureTest, public ::testing::WithParamInterface<StepCase> {};

// The view shows board 0 .. 200 on 200 x 200 pixels at one mil per pixel.
TEST_P(ZoomSteps, StepScalesAboutTheViewsCentreOrRecentresOnThePoint) {
    const StepCase& c = GetParam();
    OpenView(200);
    // Set beforehand, so that the check below proves the step cleared it.
    window->AtHomeView = true;
    // A white marker that has to be painted over before the last check can hold.
    window->PaintBox1->Canvas->Pixels[5][5] = clWhite;
    ZoomStep(window, c.mode, c.centreX, c.centreY);
    EXPECT_EQ(window->ViewScale, c.scale);
    EXPECT_EQ(Window(), c.window);
    EXPECT_FALSE(window->AtHomeView);
    EXPECT_NE(Pixel(5, 5), clWhite) << "rendered";
}

// The first three cases pass 0, 0 as centre, yet their windows stay around 100, 100, so only mode
// 2 uses the point. Halving the scale shrinks the half-width from 100 to 50, giving 50 .. 150;
// doubling it gives -100 .. 300. Mode 2 keeps the scale, and 30, 170 with 100 on either side
// becomes -70 .. 130 by 70 .. 270.
INSTANTIATE_TEST_SUITE_P(Modes, ZoomSteps,
                         ::testing::Values(StepCase{"In", 1, 0, 0, 0.5f, {50, 50, 150, 150}},
                                           StepCase{"Out", 0, 0, 0, 2.0f, {-100, -100, 300, 300}},
                                           StepCase{"OutForAnyOtherMode", 7, 0, 0, 2.0f, {-100, -100, 300, 300}},
                                           StepCase{"OntoAPoint", 2, 30, 170, 1.0f, {-70, 70, 130, 270}}),
                         [](const auto& info) { return std::string(info.param.name); });

class DragPanPress : public GestureTest, public ::testing::WithParamInterface<int> {};

TEST_P(DragPanPress, KeepsTheViewAndItsPictureAndShowsTheSizeAllCursorUntilTheRelease) {
    OpenView(200, GetParam());
    // A cursor other than the default, so that the release is seen to restore the earlier one and
    // not merely to reset it.
    Screen->Cursor = crCross;
    Press(30, 40);
    EXPECT_TRUE(window->MouseDragging);
    EXPECT_EQ(Screen->Cursor, crSizeAll);
    EXPECT_EQ(window->PanRect, Rect(0, 0, 200, 200));
    // Fatal checks, because the lines below dereference both images.
    ASSERT_NE(window->PanScreenImage, nullptr);
    ASSERT_NE(window->PanWorkImage, nullptr);
    EXPECT_EQ(window->PanWorkImage->Width, 200);
    EXPECT_EQ(window->PanWorkImage->Height, 200);
    // Every seventh pixel in both directions, 29 x 29 samples, stands for the whole picture.
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 200; x += 7)
            ASSERT_EQ(window->PanScreenImage->Canvas->Pixels[x][y], Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(std::vector<float>(window->PanSavedWindow, window->PanSavedWindow + 4), Window());
    EXPECT_EQ(window->PanSavedScale, window->ViewScale);

    Move(80, 20);
    // The start stays at the press while the end follows the move.
    EXPECT_EQ(window->DragStartX, 30);
    EXPECT_EQ(window->DragEndX, 80);
    EXPECT_EQ(window->DragEndY, 20);
    Release(80, 20);
    EXPECT_FALSE(window->MouseDragging);
    EXPECT_EQ(Screen->Cursor, crCross);
    // Screen outlives this test, so the cross must not carry over into the next one.
    Screen->Cursor = crDefault;
}

INSTANTIATE_TEST_SUITE_P(Modes, DragPanPress, ::testing::Values(61, 62),
                         [](const auto& info) { return info.param == 61 ? std::string("Pan") : std::string("Zoom"); });

}  // namespace
