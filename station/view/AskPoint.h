#pragma once
// Ask Point: what lies under the cursor, APS points first, then part pins,
// then the viewed side's image. A hover shows it in the cursor readout; a
// click opens Point Info2 on a point (which may edit it) or Point Info on an
// image element (which steps through every element at the gesture). The
// tool and the image search are declared in MouseTools.h.
#include "platform/graphics/Geometry.h"
#include "station/document/Form2.h"
#include "station/common/PointSets.h"

// The points of the set `which` (the part pins or the APS points). True when
// a point was hit, whatever its dialog's outcome.
bool ShowApsPartPointInfo(TForm2* form, int keyInMode, int count, bool hover, PointSets which,
                          TForm2::POINT_DATA* points);

// Where Point Info opens beside the gesture, in screen pixels.
void PlacePointInfoForm(TForm2* form, TPoint& position);

// The first of eight places around the gesture's pixel box where a dialog of
// width x height lies wholly inside `bounds`, else centred in `bounds`: right
// of and below the box, right of it ending at its bottom, below it ending at
// its right, above it right of it, right of it from its top, above it ending
// at its right, left of it below it, below it from its left. `clientOrigin`
// is the screen position of the box's client pixel (0, 0).
TPoint PointInfoPosition(const TRect& gesture, int width, int height, TPoint clientOrigin, const TRect& bounds);
