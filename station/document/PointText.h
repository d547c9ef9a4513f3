#pragma once
// The intermediate point text: importers and the pad export write the points
// they find as lines of text, one conversion turns them into a working point
// file. Parts form (which 1): "X Y X2 Y2 net side name1 name2 pad"; APS form
// (any other which): "X Y X2 Y2 net side shape rotation halfW halfH". Fields
// are read as a stream of blank-separated tokens, line ends counting as blanks.
#include "station/document/BoardRecords.h"

#include <string_view>
#include <vector>

namespace PointText {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

// The points of the text, numbered from 0 as channels. Reading stops at the
// end of the text or at the first point that is not complete: a partial
// point is never turned into a record.
std::vector<POINT_DATA> ParsePoints(std::string_view text, int which);

// The header the conversion writes in front of `count` records: version,
// record count, lowest channel 0 and highest count - 1; box and the rest zero.
POINT_FILE_HEADER HeaderFor(int count);

// Writers mark a missing name with "===" (some with "===="): a name holding
// it is no name.
bool IsNoName(std::string_view name);

}  // namespace PointText
