#pragma once
// The TTU repair data of a TTI tester: the board net by net, each net's test
// points (with their channel or their universal grid position) and then the
// pads and tracks of that net on the two outer image layers, in a frame
// anchored on the universal grid.
#include "records/BoardRecords.h"

#include <string>

namespace TtuRepairData {

// Key-in modes that write grid positions: Universal for every point,
// DownU/UpD for the points of side 0.
inline constexpr int UniversalMode = 1;
inline constexpr int DownUpMode = 4;

// Variant 1 (TTI 2600-T80) scales the grid positions of side 1.
inline constexpr int QrnXVariant = 0;
inline constexpr int T80Variant = 1;

struct ImageBuffer {
    const BoardRecords::IMAGE_OBJ_DATA* records = nullptr;   // null counts as empty
    int count = 0;
};

struct Source {
    const BoardRecords::POINT_FILE_HEADER* header = nullptr;   // its smallest X and Y anchor the frame
    const BoardRecords::POINT_DATA* points = nullptr;
    int count = 0;
    ImageBuffer top;      // listed with the letter "B"
    ImageBuffer bottom;   // listed with "T"
    int keyInMode = 0;
    int variant = QrnXVariant;
    int viewSide = 1;     // the board window's side: below 0 with the bottom in view
};

struct Datum {
    int x = 0;
    int y = 0;
};
Datum DatumOf(const Source& source);

// The whole text, lines ended by "\n", and in `nets` the number of nets
// written. The net marks and the indexes by net take their memory from the
// default memory resource; std::bad_alloc when it is refused.
std::string Text(const Source& source, int& nets);

}  // namespace TtuRepairData
