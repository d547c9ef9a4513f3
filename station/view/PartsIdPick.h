#pragma once
// The pins a parts-ID gesture picks: those of the viewed side, not deleted
// and inside the visible board window, that lie in the dragged region or,
// for a click, whose pad holds the clicked point.
#include "records/BoardRecords.h"

#include <cstdint>

class TForm2;

struct PartsIdPick {
    // The gesture's corners in board units: x1 <= x2, y2 <= y1.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool region = false;
    std::int16_t side = 0;
    float visibleMinX = 0, visibleMinY = 0, visibleMaxX = 0, visibleMaxY = 0;

    bool Picks(const BoardRecords::POINT_DATA& point) const;
};

// The gesture held in the board window's drag corners.
PartsIdPick ReadPartsIdPick(const TForm2* form);
int CountPicked(const TForm2* form, const PartsIdPick& pick);

// Moves the picked points, in their order, to the front of the parts array.
void GatherPicked(TForm2* form, const PartsIdPick& pick, int count);
