#pragma once
// The board window's view: paint-box pixels to board units and back, the
// board window that the view covers and its fitted scale and origin.
#include "station/common/ViewWindowWords.h"

class TForm2;

void ScreenToBoard(const TForm2* form, int screenX, int screenY, float* boardX, float* boardY);
void BoardToScreen(const TForm2* form, int* screenX, int* screenY, float boardX, float boardY);

// The four window bounds around a centre for a scale; neither the scale nor
// the centre is stored.
void SetViewWindow(TForm2* form, float scale, float centreX, float centreY);
// Scale, centre and origin from the window bounds and the surface size.
void FitViewScale(TForm2* form);
// The window bounds of the whole board: the first layer's extents widened by
// the last layer's; without layers the point files' boxes, kept as the first
// layer's extents.
void SetBoardWindow(TForm2* form);
// Optionally reloads the document and the back buffer, then fits the whole
// board into the paint box (the home view) and renders it.
void LoadBoardView(TForm2* form, bool reload);

// A board coordinate already divided by the scale and truncated, placed
// against the origin by the axis's mirror flag (any value of 0 or less
// mirrors). Y grows upwards on the board and downwards on the screen.
//
// Pixels far off any surface are held at +-kFarPixel, a quarter of the int
// range: the figures add pad sizes and pen widths (a few million pixels at
// most) to a position, and those sums must stay ints.
inline constexpr long long kFarPixel = 1LL << 29;
inline int ClampPixel(long long v) { return static_cast<int>(v > kFarPixel ? kFarPixel : v < -kFarPixel ? -kFarPixel : v); }
// A length in pixels (a board length already divided by the scale), held
// within the same bound and truncated toward zero.
inline int PixelLength(long double scaled) {
    if (!(scaled == scaled)) return 0;
    return static_cast<int>(scaled > kFarPixel ? kFarPixel : scaled < -kFarPixel ? -kFarPixel : scaled);
}
inline int PixelX(int scaled, int flip, int origin) {
    return ClampPixel(flip > 0 ? static_cast<long long>(scaled) - origin : static_cast<long long>(origin) - scaled);
}
inline int PixelY(int scaled, int flip, int origin) {
    return ClampPixel(flip > 0 ? static_cast<long long>(origin) - scaled : static_cast<long long>(scaled) - origin);
}
