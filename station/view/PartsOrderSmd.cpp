/*
 * Orders the pins of a four-sided part side after side around its body, in either sense.
 * OrderSmdPoints turns the button into a board direction and derives a band width from the points'
 * box; the width is left in form->NumberingRowTolerance, where ExtractSideBand reads it, so it
 * must be set before the first side is taken. For each side in turn, ExtractSideBand gathers that
 * side's pins at the front of the points not yet placed, and SortAlongSide then sorts just that
 * stretch.
 */
#include "station/document/Form2.h"
#include "station/view/PartsOrder.h"
#include "station/view/Truncate.h"

#include <algorithm>

namespace {

using POINT_DATA = BoardRecords::POINT_DATA;

constexpr int kSmdButtons = 8;
constexpr int kSides = 4;

// Directions 0 .. 3 run clockwise, 4 .. 7 counter-clockwise; a mirrored axis
// turns each button into the direction that looks the same on the screen.
constexpr int kSmdDirectionFlippedX[kSmdButtons] = {7, 4, 5, 6, 1, 2, 3, 0};
constexpr int kSmdDirectionFlippedY[kSmdButtons] = {5, 6, 7, 4, 3, 0, 1, 2};
constexpr int kFirstCounterClockwise = 4;

// The sides in the order each direction visits them (board, Y up):
// 0 .. 3 clockwise from the top-left, top-right, bottom-right and bottom-left
// pin; 4 .. 7 counter-clockwise from the top-left, bottom-left, bottom-right
// and top-right pin.
constexpr int kSideOrder[kSmdButtons][kSides] = {
    {SmdSideTop, SmdSideRight, SmdSideBottom, SmdSideLeft},
    {SmdSideRight, SmdSideBottom, SmdSideLeft, SmdSideTop},
    {SmdSideBottom, SmdSideLeft, SmdSideTop, SmdSideRight},
    {SmdSideLeft, SmdSideTop, SmdSideRight, SmdSideBottom},
    {SmdSideLeft, SmdSideBottom, SmdSideRight, SmdSideTop},
    {SmdSideBottom, SmdSideRight, SmdSideTop, SmdSideLeft},
    {SmdSideRight, SmdSideTop, SmdSideLeft, SmdSideBottom},
    {SmdSideTop, SmdSideLeft, SmdSideBottom, SmdSideRight},
};

// How one side's pins are sorted along it. Clockwise, the right side runs
// down, the bottom side to the left, the left side up and the top side to
// the right; counter-clockwise the other way.
constexpr NumberingDirection kRowsRightward {true, true, true};
constexpr NumberingDirection kRowsLeftward {true, false, true};
constexpr NumberingDirection kColumnsDownward {false, true, true};
constexpr NumberingDirection kColumnsUpward {false, true, false};

// The direction goes into the form before the sort is called, because the sort itself is handed
// only the form, the range and a flag. Opposite sides get opposite directions in the same sense,
// which is what makes the numbering run around the body.
void SortAlongSide(TForm2* form, int side, bool clockwise, int first, int last) {
    switch (side) {
    case SmdSideRight:
        SetNumberingDirection(form, clockwise ? kColumnsDownward : kColumnsUpward);
        SortColumnsByY(form, first, last, false);
        break;
    case SmdSideLeft:
        SetNumberingDirection(form, clockwise ? kColumnsUpward : kColumnsDownward);
        SortColumnsByY(form, first, last, false);
        break;
    case SmdSideTop:
        SetNumberingDirection(form, clockwise ? kRowsRightward : kRowsLeftward);
        SortRowsByX(form, first, last, false);
        break;
    case SmdSideBottom:
        SetNumberingDirection(form, clockwise ? kRowsLeftward : kRowsRightward);
        SortRowsByX(form, first, last, false);
        break;
    }
}

struct Box {
    float minX, maxX, minY, maxY;
};

Box PointsBox(const POINT_DATA* points, int first, int last) {
    Box box {points[first].X, points[first].X, points[first].Y, points[first].Y};
    for (int i = first + 1; i <= last; ++i) {
        box.minX = std::min(box.minX, points[i].X);
        box.maxX = std::max(box.maxX, points[i].X);
        box.minY = std::min(box.minY, points[i].Y);
        box.maxY = std::max(box.maxY, points[i].Y);
    }
    return box;
}

int SideEdge(const Box& box, int side) {
    switch (side) {
    case SmdSideRight: return TruncToInt(box.maxX);
    case SmdSideLeft: return TruncToInt(box.minX);
    case SmdSideTop: return TruncToInt(box.maxY);
    default: return TruncToInt(box.minY);
    }
}

// Every record field but the channel number, which belongs to the position.
void ExchangeKeepingChannel(POINT_DATA& a, POINT_DATA& b) {
    std::swap(a, b);
    // The full exchange moved the channel numbers too; this second one puts them back, so each
    // stays with its array slot.
    std::swap(a.Chnb, b.Chnb);
}

}  // namespace

int MapSmdDirection(const TForm2* form, int button) {
    if (button < 0 || button >= kSmdButtons) return -1;
    int d = form->ViewFlipX < 0 ? kSmdDirectionFlippedX[button] : button;
    // The Y table is applied to the X result, not to the button. With both axes flipped, button 0
    // becomes 7 and then 2: clockwise again, but from the opposite corner.
    if (form->ViewFlipY < 0) d = kSmdDirectionFlippedY[d];
    return d;
}

// The band grows with the smaller extent of the box, from 30 to 100 in steps of 10, taking the
// first t with the extent below ten times t. An extent of 450 fails 300 and 400 and gives 50; 900
// or more gives 100.
int SmdBandTolerance(int minX, int maxY, int maxX, int minY) {
    // Widened first, since the difference of two ints can overflow an int.
    const long long smaller =
        std::min(static_cast<long long>(maxX) - minX, static_cast<long long>(maxY) - minY);
    for (int t = 30; t <= 90; t += 10)
        if (smaller < 10LL * t) return t;
    return 100;
}

// Moves the pins within the tolerance of the edge to the front of groupStart .. last and counts
// them in counts[groupIndex]. Returns the next group index, or the same one for an unknown side
// code, with a count of 0. Pins before groupStart are not looked at, so a corner pin belongs to
// the side visited first.
int ExtractSideBand(TForm2* form, int edge, int groupIndex, int groupStart, int last, int counts[4], int sideCode,
                    POINT_DATA* points) {
    counts[groupIndex] = 0;
    if (sideCode != SmdSideRight && sideCode != SmdSideLeft && sideCode != SmdSideTop && sideCode != SmdSideBottom)
        return groupIndex;
    const int tol = form->NumberingRowTolerance;
    const double a = edge;
    int k = groupStart;
    for (int i = groupStart; i <= last; ++i) {
        const POINT_DATA& p = points[i];
        bool member = false;
        switch (sideCode) {
        // The comparison is strict: with an edge of 1000 and a tolerance of 50, a pin at 951
        // belongs to the side and one at 950 does not.
        case SmdSideRight: member = a - p.X < tol; break;
        case SmdSideLeft: member = p.X - a < tol; break;
        case SmdSideTop: member = a - p.Y < tol; break;
        case SmdSideBottom: member = p.Y - a < tol; break;
        }
        if (!member) continue;
        // Slots groupStart .. k - 1 hold the members found so far, in the order met. The pin
        // displaced from k goes to i, so the others may change their order.
        if (i != k) ExchangeKeepingChannel(points[i], points[k]);
        ++k;
        ++counts[groupIndex];
    }
    return groupIndex + 1;
}

// Returns the index of the last pin placed on a side; pins that no band took end up after it. When
// there is nothing to order, or the button is out of range, it returns last and leaves points and
// tolerance alone.
int OrderSmdPoints(TForm2* form, int first, int last, int button) {
    const int d = MapSmdDirection(form, button);
    POINT_DATA* points = form->PartsPoints;
    if (last - first < 1 || d < 0 || !points || first < 0) return last;

    const Box box = PointsBox(points, first, last);
    form->NumberingRowTolerance = SmdBandTolerance(TruncToInt(box.minX), TruncToInt(box.maxY), TruncToInt(box.maxX),
                                                   TruncToInt(box.minY));
    RefineSmdTolerance(form, first, last, box.minX, box.maxY, box.maxX, box.minY);

    const bool clockwise = d < kFirstCounterClockwise;
    int counts[kSides] = {};
    int group = 0;
    int groupStart = first;
    for (int side : kSideOrder[d]) {
        group = ExtractSideBand(form, SideEdge(box, side), group, groupStart, last, counts, side, points);
        // The group index has already moved on, hence the - 1; the side table holds only known
        // codes, so it has moved on for every side.
        const int count = counts[group - 1];
        SortAlongSide(form, side, clockwise, groupStart, groupStart + count - 1);
        groupStart += count;
    }
    return groupStart - 1;
}
