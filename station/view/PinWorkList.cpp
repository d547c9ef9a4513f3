#include "station/view/PinWorkList.h"

#include <algorithm>

using POINT_DATA = BoardRecords::POINT_DATA;

std::vector<PinWorkEntry> MakePinWorkList(const POINT_DATA* points, int first, int last) {
    std::vector<PinWorkEntry> entries;
    entries.reserve(static_cast<std::size_t>(last - first + 1));
    for (int i = first; i <= last; ++i) {
        PinWorkEntry e;
        e.index = i;
        e.x = points[i].X;
        e.y = points[i].Y;
        e.halfWidth = points[i].PadHalfWidth;
        e.halfHeight = points[i].PadHalfHeight;
        entries.push_back(e);
    }
    return entries;
}

int FirstWaitingEntry(const std::vector<PinWorkEntry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].state != PinWorkEntry::Done) return static_cast<int>(i);
    return -1;
}

// The numbers given are all different; only the entries never numbered share
// one (-1), the smallest. An exchange of each entry with every later smaller
// one leaves the entries of the smallest number in their order, so a stable
// sort gives the same array without the quadratic work.
void ApplyPinNumbering(std::vector<PinWorkEntry>& entries, POINT_DATA* points, int first) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PinWorkEntry& a, const PinWorkEntry& b) { return a.order < b.order; });
    std::vector<POINT_DATA> ordered;
    ordered.reserve(entries.size());
    for (const PinWorkEntry& e : entries) ordered.push_back(points[e.index]);
    std::copy(ordered.begin(), ordered.end(), points + first);
}
