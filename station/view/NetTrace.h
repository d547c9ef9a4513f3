#pragma once
// A trace as the net highlight draws it, whatever its aperture's shape: a pen
// twice its half size X in whole pixels (never below the base), and square
// ends for the rectangle apertures. Show Net and the point inspector draw one
// trace alike through it.
#include "platform/graphics/Canvas.h"

namespace NetTrace {

// The half width in pixels of a trace of half size `sizeX` at `scale` board
// units a pixel.
int HalfPixels(float sizeX, float scale);

// Draws the segment in the canvas's colours; the pen is left at `base`.
void Draw(TCanvas& canvas, const TPoint& from, const TPoint& to, int shape, int half, int base);

}  // namespace NetTrace
