#pragma once
// A board window whose paint box fills a square client area, showing board
// units 0..side at one unit per pixel (pixel (x, side - y)), with the mouse
// driven through the window system's path and the surface read back.
#include "platform/forms/Control.h"
#include "platform/graphics/Color.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <vector>

namespace BoardFixture {

class GestureTest : public BoardWindowTest {
protected:
    // The usual square's side, and the pixel row showing board Y `y` in it.
    static constexpr int kSide = 200;
    static int Row(float y) { return kSide - static_cast<int>(y); }

    // A window on a one-layer board, black, rendered once; tool mode `mode`.
    void OpenView(int side = kSide, int mode = -1);
    // The same on a board of one's own, every layer open, its points loaded.
    void OpenView(const Board& board, int side, int mode);

    void Press(int x, int y, TShiftState shift = {}, TMouseButton button = mbLeft);
    // Moves with the left button held while a press is under way.
    void Move(int x, int y, TShiftState shift = {});
    void Release(int x, int y, TShiftState shift = {}, TMouseButton button = mbLeft);
    void Click(int x, int y, TShiftState shift = {});
    void Drag(int x1, int y1, int x2, int y2, TShiftState shift = {});

    TColor Pixel(int x, int y) const;
    std::vector<TColor> Surface() const;
    // The view's board window (min X, min Y, max X, max Y).
    std::vector<float> Window() const;

    int side = 0;
    bool held = false;
};

}  // namespace BoardFixture
