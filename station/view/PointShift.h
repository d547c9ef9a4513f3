#pragma once
// Moving point records by an offset, for the shift tools and the importers.
#include "station/document/Form2.h"
#include "station/common/PointSets.h"

// Every point of `side` (a point side code, or kAllSides), and in area mode
// only those whose centre lies in TForm2::ShiftArea (bounds included), moves
// by (-dx, -dy): its position and its imported position; the fixture pair
// stays. Deleted points move too. The set `which` is marked changed and the
// view redrawn. Nothing without points.
inline constexpr int kAllSides = BoardRecords::PointSideAll;
void ApplyShift(TForm2* form, int side, int count, float dx, float dy, TForm2::POINT_DATA* points, PointSets which,
                bool areaMode);
