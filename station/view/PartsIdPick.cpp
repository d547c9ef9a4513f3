/*
 * Turns a mouse gesture into a fixed pick, counts the parts points it holds and brings them to the
 * front of the parts array, with one test deciding both the count and the move.
 */
#include "station/view/PartsIdPick.h"

#include "station/document/Form2.h"
#include "station/view/PointHits.h"
#include "station/view/ViewTransform.h"
#include "station/view/ZoomSteps.h"

#include <cmath>
#include <utility>

bool PartsIdPick::Picks(const BoardRecords::POINT_DATA& p) const {
    if (p.Side != side || p.State == BoardRecords::PointStateDeleted) return false;
    if (p.X < visibleMinX || p.X > visibleMaxX || p.Y < visibleMinY || p.Y > visibleMaxY) return false;
    if (region) return x1 <= p.X && p.X <= x2 && y2 <= p.Y && p.Y <= y1;
    return std::fabs(x1 - p.X) < p.PadHalfWidth && std::fabs(y1 - p.Y) < p.PadHalfHeight;
}

PartsIdPick ReadPartsIdPick(const TForm2* form) {
    PartsIdPick pick;
    GestureBox(form, pick.x1, pick.y2, pick.x2, pick.y1);
    // Both extents must reach kRegionSize: a long but thin drag counts as a click at x1, y1.
    pick.region = pick.x2 - pick.x1 >= kRegionSize && pick.y1 - pick.y2 >= kRegionSize;
    pick.side = ViewedPointSide(form->Side);
    pick.visibleMinX = form->ViewWindow[ViewMinX];
    pick.visibleMinY = form->ViewWindow[ViewMinY];
    pick.visibleMaxX = form->ViewWindow[ViewMaxX];
    pick.visibleMaxY = form->ViewWindow[ViewMaxY];
    return pick;
}

int CountPicked(const TForm2* form, const PartsIdPick& pick) {
    int count = 0;
    for (int i = 0; i < form->PartsCount; ++i)
        if (pick.Picks(form->PartsPoints[i])) ++count;
    return count;
}

void GatherPicked(TForm2* form, const PartsIdPick& pick, int count) {
    int k = 0;
    for (int i = 0; i < form->PartsCount && k < count; ++i) {
        if (!pick.Picks(form->PartsPoints[i])) continue;
        // With points 2 and 5 picked, 2 swaps with 0 and 5 with 1; the picks keep their order, the
        // others may not.
        if (i != k) std::swap(form->PartsPoints[i], form->PartsPoints[k]);
        ++k;
    }
}
