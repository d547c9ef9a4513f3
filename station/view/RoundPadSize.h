#pragma once
// Adjust APS/Parts Size: the round pads of one side given one size.
#include "records/BoardRecords.h"

// Both half sizes of every point on `side` whose shape word is exactly 0 or
// round (so not a power-net pad) become `size` cut to whole mils, held
// within their 16-bit fields. Returns how many points it changed.
int SetRoundPadSize(BoardRecords::POINT_DATA* points, int count, std::int16_t side, float size);
