#pragma once
// The intermediate point text turned into the board's parts point file, as
// the station converts it, with the records' box in the header and the parts
// moved onto the board when their box lies far from its centre.
#include "platform/system/text/AnsiString.h"

namespace QzRdCad {

// Parts whose box centre lies more than this far from the board's centre,
// in X or in Y, are moved by both offsets (mils).
inline constexpr float RecentreLimit = 500.0f;

// The file is written whole or not at all. A text without a point leaves a
// bare header (count 0, zero box). Failures are plain messages under the
// application title; false then, and when no record was written.
bool ConvertTextToPartsFile(const AnsiString& textPath, const AnsiString& partsPath, int which, float boardMaxX,
                            float boardMaxY, float boardMinX, float boardMinY);

}  // namespace QzRdCad
