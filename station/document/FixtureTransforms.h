#pragma once
// The fixture pair (UX, UY) of point records turned, mirrored or shifted,
// for the fixture commands and Set Coordinate for Probe.
#include "station/document/Form2.h"
#include "station/common/PointSets.h"

namespace FixtureTransform {
inline constexpr int Rotate = 0;   // a quarter turn about (x, y)
inline constexpr int Mirror = 1;   // UX := x - UX
inline constexpr int Shift = 2;    // UX += x, UY += y
}  // namespace FixtureTransform

// The records whose side equals sideSelector (PointSideAll: every record) take
// the transform `type`; the set `which` is then marked changed. An unknown
// type, or no records, changes and marks nothing.
void TransformPoints(TForm2* form, int count, TForm2::POINT_DATA* records, PointSets which, int type, int sideSelector,
                     float x, float y);
