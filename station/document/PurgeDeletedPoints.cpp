// Deleted points only carry a mark; a purge moves them out of the counted
// part of the arrays so that whole-set work never meets them.
#include "station/document/Form2.h"

#include <algorithm>
#include <utility>

namespace {

bool Deleted(const TForm2::POINT_DATA& p) { return p.State == BoardRecords::PointStateDeleted; }

// Spare slots beyond the count are marked deleted, so they stay behind.
void Purge(TForm2::POINT_DATA* points, int& count, int capacity) {
    if (points == nullptr) return;
    const int n = std::max(capacity, count);
    int mark = 0;
    for (int j = 0; j + 1 < n; ++j) {
        if (!Deleted(points[j])) continue;
        mark = std::max(mark, j);
        int kept = mark + 1;
        while (kept < n && Deleted(points[kept])) ++kept;
        if (kept == n) break;   // nothing kept lies further on
        std::swap(points[j], points[kept]);
        mark = kept;
    }
    int last = n - 1;
    while (last >= 0 && Deleted(points[last])) --last;
    count = std::min(count, last + 1);
}

}  // namespace

void TForm2::PurgeDeletedPoints() {
    Purge(ApsPoints, ApsCount, ApsCapacity);
    Purge(PartsPoints, PartsCount, PartsCapacity);
}
