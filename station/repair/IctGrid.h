#pragma once
// The cells of an ICT grid area and the channels that part pins take from
// their nets. The cell of a position is found by arithmetic and confirmed by
// the walk's own comparisons, so that edges fall exactly as in the walk over
// every column; the walks stay here as the reference.
#include "records/BoardRecords.h"

#include <cstdint>
#include <unordered_map>

namespace IctGrid {

// One axis of an area: cell i spans [start + i * size, start + (i + 1) * size)
// on a forward axis, (start + (i + 1) * size, start + i * size] on a backward one.
struct Axis {
    std::int64_t start = 0;
    std::int64_t size = 0;
    int count = 0;
    bool backward = false;
};

// The index of the cell that holds v, or -1.
int CellOf(const Axis& axis, float v);

// (first letter + a) * 256 + (first number + n), cut to 16 bits and
// sign-extended.
std::int32_t GridCode(int firstLetter, int firstNumber, int a, int n);

// The channel of the last live APS point of each net, in array order.
using NetChannels = std::unordered_map<std::int32_t, std::int32_t>;
NetChannels LastChannelOfNets(const BoardRecords::POINT_DATA* aps, int count);

}  // namespace IctGrid
