#pragma once
// Where a window opens beside the mouse gesture it answers.
#include "platform/graphics/Geometry.h"

class TForm2;

// The board window's drag corners as a box of client pixels.
TRect GesturePixelBox(const TForm2* form);

// The first of eight places around the gesture's pixel box where a window of
// width x height lies wholly inside `bounds`, else centred in `bounds`
// (integer halves): right of and below the box, right of it ending at its
// bottom, below it ending at its right, above it right of it, right of it
// from its top, above it ending at its right, left of it below it, below it
// from its left; `gap` pixels apart from the box where they do not share an
// edge. `clientOrigin` is the screen position of the box's client pixel (0, 0).
TPoint PlaceBesideGesture(const TRect& gesture, int width, int height, int gap, TPoint clientOrigin,
                          const TRect& bounds);
