#pragma once
// The rules of the point clean-up commands over a plain point array: each
// marks the points it removes with the deleted state and returns how many it
// marked. Deleted points take no part; the arrays keep their order.
#include "records/BoardRecords.h"

// A pad's reach from its centre, in whole mils.
struct PadReach {
    int x = 0;
    int y = 0;
};

// A rotated rectangle reaches as far as its turned corners do; every other
// shape as far as its half sizes.
PadReach CoverReach(const BoardRecords::POINT_DATA& point);

// Of two points of one side and net within 2 mils of each other, the one
// with the narrower pad goes; of two equal pads, the one met second.
int MarkDoublePoints(BoardRecords::POINT_DATA* points, int count);

// Of two points of one side and net where one's centre lies on the other's
// pad, the covered one goes: the one whose pad lies wholly inside the other's,
// else the smaller one.
int MarkCoverPoints(BoardRecords::POINT_DATA* points, int count);

// Pins without a part name: an empty name, or the "===" placeholder.
int MarkNoPartIdPoints(BoardRecords::POINT_DATA* points, int count);
