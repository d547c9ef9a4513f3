// The side bands of a quad part must not reach into its corners, where the
// pins of two sides meet. The band width steps down from the first guess
// until the corners are clear; it stops early when a side would lose pins
// that it held one step before.
#include "station/document/Form2.h"
#include "station/view/PartsOrder.h"
#include "station/view/Truncate.h"

namespace {

using POINT_DATA = BoardRecords::POINT_DATA;

// The narrowest width tried, and the result when the search runs out of widths.
constexpr int kMinimumTolerance = 10;

enum Side { Top, Bottom, Left, Right, SideCount };
enum Corner { TopLeft, TopRight, BottomLeft, BottomRight, CornerCount };

// An empty side takes both its corners out of the test, so a corner counts only while both sides
// that meet there have pins.
constexpr Corner kCornersOfSide[SideCount][2] = {
    {TopLeft, TopRight},
    {BottomLeft, BottomRight},
    {TopLeft, BottomLeft},
    {TopRight, BottomRight},
};

// The inner lines of the four bands at one width.
struct Lines {
    double left, top, right, bottom;
};

// Each line is cut to a whole number after the width is applied: minX 100.7 with a width of 20
// gives 120. Top is the larger y.
Lines LinesAt(int t, float minX, float maxY, float maxX, float minY) {
    return {static_cast<double>(TruncToInt(static_cast<double>(minX) + t)),
            static_cast<double>(TruncToInt(static_cast<double>(maxY) - t)),
            static_cast<double>(TruncToInt(static_cast<double>(maxX) - t)),
            static_cast<double>(TruncToInt(static_cast<double>(minY) + t))};
}

// A point in a side's band at the current width, else in the strip between
// the previous and the current inner line.
void CountSides(const POINT_DATA* points, int first, int last, const Lines& now, const Lines& before,
                const bool active[SideCount], int band[SideCount], int strip[SideCount]) {
    // Sides that are no longer active keep these zeros.
    for (int s = 0; s < SideCount; ++s) band[s] = strip[s] = 0;
    for (int i = first; i <= last; ++i) {
        const double x = points[i].X;
        const double y = points[i].Y;
        // The limits are inclusive, so a point exactly on an inner line is both within the span
        // and in the band.
        const bool withinX = now.left <= x && x <= now.right;
        const bool withinY = now.bottom <= y && y <= now.top;
        const bool withinXBefore = before.left <= x && x <= before.right;
        const bool withinYBefore = before.bottom <= y && y <= before.top;
        if (active[Top]) {
            if (withinX && y >= now.top) ++band[Top];
            else if (withinXBefore && before.top <= y && y < now.top) ++strip[Top];
        }
        if (active[Bottom]) {
            if (withinX && y <= now.bottom) ++band[Bottom];
            else if (withinXBefore && now.bottom < y && y <= before.bottom) ++strip[Bottom];
        }
        if (active[Left]) {
            if (withinY && x <= now.left) ++band[Left];
            else if (withinYBefore && now.left < x && x <= before.left) ++strip[Left];
        }
        if (active[Right]) {
            if (withinY && x >= now.right) ++band[Right];
            else if (withinYBefore && before.right <= x && x < now.right) ++strip[Right];
        }
    }
}

// A point on both inner lines is already in the corner. With no corner active the answer is false,
// which ends the caller's search at that width.
bool AnyPointInActiveCorner(const POINT_DATA* points, int first, int last, const Lines& now,
                            const bool active[CornerCount]) {
    for (int i = first; i <= last; ++i) {
        const double x = points[i].X;
        const double y = points[i].Y;
        const bool left = x <= now.left, right = x >= now.right, top = y >= now.top, bottom = y <= now.bottom;
        if ((active[TopLeft] && left && top) || (active[TopRight] && right && top) ||
            (active[BottomLeft] && left && bottom) || (active[BottomRight] && right && bottom))
            return true;
    }
    return false;
}

}  // namespace

// Tries widths from NumberingRowTolerance downwards, one unit at a time, and writes the result
// back only when it is smaller, so the tolerance never grows here.
void RefineSmdTolerance(TForm2* form, int first, int last, float minX, float maxY, float maxX, float minY) {
    const POINT_DATA* points = form->PartsPoints;
    if (!points || first < 0) return;
    const int initial = form->NumberingRowTolerance;
    int best = initial;
    // -1 marks a side that has not been counted yet.
    int prev[SideCount] = {-1, -1, -1, -1};
    bool sideActive[SideCount] = {true, true, true, true};
    bool cornerActive[CornerCount] = {true, true, true, true};
    // One above the start, because the loop lowers it first: from 30, the earlier lines are taken
    // at 31 and the first width tried is 30.
    int t = initial + 1;
    Lines before = LinesAt(t, minX, maxY, maxX, minY);
    int band[SideCount], strip[SideCount];
    for (;;) {
        // Running out leaves t below the minimum, which the check after the loop relies on.
        if (--t < kMinimumTolerance) break;
        const Lines now = LinesAt(t, minX, maxY, maxX, minY);
        CountSides(points, first, last, now, before, sideActive, band, strip);
        bool sideLosesPins = false;
        for (int s = 0; s < SideCount && !sideLosesPins; ++s) {
            int c;
            if (prev[s] == -1) {
                // A side's first count only sets the level to hold.
                prev[s] = c = band[s];
                if (c > 0) continue;
            } else {
                // Pins that have just slipped into the strip still count as held. With a level of
                // 8, a band of 6 and a strip of 2 pass; if the next width finds 6 and 0, the side
                // has lost pins.
                c = band[s] + strip[s];
            }
            if (c != 0) {
                // The level rises with a fuller band but is not lowered, so pins granted through
                // the strip must be back in the band one step later.
                if (prev[s] > c) sideLosesPins = true;
                else if (band[s] > prev[s]) prev[s] = band[s];
            } else if (sideActive[s]) {
                // A count of zero retires the side instead of stopping the search, even if it held
                // pins before.
                sideActive[s] = false;
                for (Corner corner : kCornersOfSide[s]) cornerActive[corner] = false;
            }
        }
        if (sideLosesPins) {
            // Goes back to the width before the loss. The first pass only sets levels and cannot
            // get here, so this is at most the initial width.
            best = t + 1;
            break;
        }
        if (!AnyPointInActiveCorner(points, first, last, now, cornerActive)) {
            best = t;
            break;
        }
        before = now;
    }
    // An unchanged best also occurs when the corners are clear at the first width; the test on t
    // tells that apart from a search that ran out.
    if (best == initial && t < kMinimumTolerance) best = kMinimumTolerance;
    if (best < form->NumberingRowTolerance) form->NumberingRowTolerance = best;
}
