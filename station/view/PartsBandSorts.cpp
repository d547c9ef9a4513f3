#include "station/document/Form2.h"
#include "station/view/PartsOrder.h"
#include "station/view/Truncate.h"

#include <algorithm>

namespace {

using POINT_DATA = BoardRecords::POINT_DATA;

// The band of a line is as wide as the tolerance OR the pin's half size, as
// integers: 10 and 25 give 27. It reaches one way only, from the line's first
// point towards the lines still to come.
bool InBand(int tolerance, std::int16_t halfSize, int ref, float coordinate, bool towardsGreater) {
    const int width = tolerance | halfSize;
    const double reach = towardsGreater ? coordinate - static_cast<double>(ref) : ref - static_cast<double>(coordinate);
    return width >= reach;
}

// The last index of the line that starts at `start`.
template <typename Across, typename HalfSize>
int BandEnd(const POINT_DATA* points, int start, int last, int tolerance, bool towardsGreater, Across across,
            HalfSize halfSize) {
    const int ref = TruncToInt(across(points[start]));
    int end = start;
    while (end < last && InBand(tolerance, halfSize(points[end + 1]), ref, across(points[end + 1]), towardsGreater))
        ++end;
    return end;
}

}  // namespace

void SetNumberingDirection(TForm2* form, NumberingDirection direction) {
    form->NumberingAlongRows = direction.alongRows;
    form->NumberingReverseX = direction.reverseX;
    form->NumberingReverseY = direction.reverseY;
}

// Sorting by a key of sign x coordinate with a stable sort gives the order of
// an exchange of neighbours on a strictly smaller later key, in n log n.
void SortColumnsByY(TForm2* form, int first, int last, bool banded) {
    POINT_DATA* points = form->PartsPoints;
    if (!points || first < 0) return;
    float s = form->NumberingReverseY ? -1.0f : 1.0f;
    const auto x = [](const POINT_DATA& p) { return p.X; };
    const auto halfWidth = [](const POINT_DATA& p) { return p.PadHalfWidth; };
    for (int start = first; start < last;) {
        int end = last;
        if (banded) {
            end = BandEnd(points, start, last, form->NumberingRowTolerance, form->NumberingReverseX, x, halfWidth);
            s = -s;
        }
        std::stable_sort(points + start, points + end + 1,
                         [s](const POINT_DATA& a, const POINT_DATA& b) { return s * a.Y < s * b.Y; });
        start = end + 1;
    }
}

void SortRowsByX(TForm2* form, int first, int last, bool banded) {
    POINT_DATA* points = form->PartsPoints;
    if (!points || first < 0) return;
    float s = form->NumberingReverseX ? 1.0f : -1.0f;
    const auto y = [](const POINT_DATA& p) { return p.Y; };
    const auto halfHeight = [](const POINT_DATA& p) { return p.PadHalfHeight; };
    for (int start = first; start < last;) {
        int end = last;
        if (banded)
            end = BandEnd(points, start, last, form->NumberingRowTolerance, !form->NumberingReverseY, y, halfHeight);
        s = -s;
        std::stable_sort(points + start, points + end + 1,
                         [s](const POINT_DATA& a, const POINT_DATA& b) { return s * a.X > s * b.X; });
        start = end + 1;
    }
}
