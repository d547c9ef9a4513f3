/*
 * Sets up a square view at one board unit per pixel and plays mouse gestures on its paint box.
 * OpenView must come first: it opens the window, loads the board, fixes the size and draws once.
 * Press, Move and Release then share `held`, and Click and Drag are built from them. Surface and
 * Pixel read back what the gestures left on the paint box.
 */
#include "tests/station/support/GestureFixture.h"

#include "platform/forms/PaintBox.h"
#include "platform/script/Mouse.h"
#include "station/shell/Form1.h"
#include "station/view/Renderer.h"
#include "station/view/SmallViews.h"
#include "station/view/ViewTransform.h"

namespace BoardFixture {

// A small board with known places: the flash at (40, 40) is centred on pixel row 200 - 40 = 160 of
// the usual square, and the line at Y 160 on row 40.
void GestureTest::OpenView(int sideLength, int mode) {
    Layer top{"TOP", BoardRecords::LayerTypeSignalTop, {}};
    top.records.push_back(Flash({.x = 40, .y = 40, .halfX = 8}));
    top.records.push_back(Flash({.x = 100, .y = 100, .halfX = 12, .shape = BoardRecords::ShapeRectangle}));
    top.records.push_back(Line({.from = {20, 160}, .to = {180, 160}, .halfWidth = 3}));
    OpenView(Board{{top}, std::vector<POINT_DATA>{}, {}, {}}, sideLength, mode);
}

void GestureTest::OpenView(const Board& board, int sideLength, int mode) {
    side = sideLength;
    OpenWindow("GESTURE", board);
    if (board.aps && !board.aps->empty()) {
        // A failed ASSERT leaves this function at once but not the test that called it, so the
        // steps below are then skipped.
        ASSERT_EQ(window->LoadApsData(), static_cast<int>(board.aps->size()));
    }
    if (board.parts && !board.parts->empty()) {
        ASSERT_EQ(window->LoadPartsData(), static_cast<int>(board.parts->size()));
    }
    window->Color = clBlack;
    window->FirstLayerColor = clLime;
    window->LayerColor[0] = clLime;
    ASSERT_EQ(window->OpenGerberImage(), static_cast<int>(board.layers.size()));
    window->WindowState = wsNormal;
    window->ClientWidth = side;
    window->ClientHeight = side;
    // The scale rests on this: the view gets `side` units across, which is one unit per pixel only
    // if the paint box is `side` pixels wide and high.
    ASSERT_EQ(window->PaintBox1->Width, side);
    ASSERT_EQ(window->PaintBox1->Height, side);
    ShowBoardWindow(side, side, static_cast<float>(side));
    // No zoom-window marks: their leader lines would cross the view.
    ClearZoomMarks(window);
    window->AtHomeView = false;
    DrawBoard(window);
    Form1->Tag = mode;
}

void GestureTest::Press(int x, int y, TShiftState shift, TMouseButton button) {
    Script::mouseDown(window->PaintBox1, button, x, y, shift);
    // Follows the latest press, so pressing another button clears it.
    held = button == mbLeft;
}

void GestureTest::Move(int x, int y, TShiftState shift) {
    // `shift` is a copy, so the caller's set stays as it was and a test need not pass ssLeft
    // itself.
    if (held) shift << ssLeft;
    Script::mouseMove(window->PaintBox1, x, y, shift);
}

void GestureTest::Release(int x, int y, TShiftState shift, TMouseButton button) {
    Script::mouseUp(window->PaintBox1, button, x, y, shift);
    held = false;
}

void GestureTest::Click(int x, int y, TShiftState shift) {
    Press(x, y, shift);
    Release(x, y, shift);
}

void GestureTest::Drag(int x1, int y1, int x2, int y2, TShiftState shift) {
    Press(x1, y1, shift);
    // One move straight to the end point, with no positions between.
    Move(x2, y2, shift);
    Release(x2, y2, shift);
}

TColor GestureTest::Pixel(int x, int y) const { return window->PaintBox1->SurfacePixel(x, y); }

std::vector<TColor> GestureTest::Surface() const {
    std::vector<TColor> pixels;
    // Row by row from the top: pixel (x, y) is at y * side + x, so (5, 2) in a square of 200 is at
    // 405.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) pixels.push_back(Pixel(x, y));
    return pixels;
}

std::vector<float> GestureTest::Window() const {
    return {window->ViewWindow[ViewMinX], window->ViewWindow[ViewMinY], window->ViewWindow[ViewMaxX],
            window->ViewWindow[ViewMaxY]};
}

}  // namespace BoardFixture
