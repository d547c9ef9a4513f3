#pragma once
// The search of Ask Point in the viewed side's image buffer: from a record
// index downwards, the first flash, line or outline at a click, within a
// dragged region, or under the hovering cursor. A sequence of searches at
// one gesture goes on below the element found last.
#include "records/BoardRecords.h"
#include "station/view/PolygonOutline.h"

struct GerberSearch {
    // A gesture of at least 20 by 20 board units is a region, else a click.
    static constexpr float RegionSize = 20;

    bool region = false;
    // The gesture's box, board units. A click tests flashes at its top left
    // (minX, maxY), lines at its bottom left (minX, minY) and outlines at its
    // centre.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The record where the search goes on, downwards.
    int next = -1;
    // Elements shown in this sequence.
    int shown = 0;
    // The view's board window when the sequence began: flashes are looked at
    // only with their centre inside it, lines with an end inside it.
    float visibleMinX = 0, visibleMinY = 0, visibleMaxX = 0, visibleMaxY = 0;

    bool operator==(const GerberSearch&) const = default;
};

struct GerberSearchOptions {
    bool lines = false;       // lines are looked at (Line Switch)
    bool objectFile = false;  // an object-file board: rounded rectangles are left out
    bool hover = false;       // the smallest outline under the cursor, unless a flash or line is hit
};

struct GerberFound {
    int index = -1;           // the element; for an outline its marker met first
    int next = -1;            // where the next search of the sequence starts
    bool Found() const { return index >= 0; }
};

// `outline` is the walk's scratch; it holds nothing useful afterwards.
GerberFound FindGerberElement(const BoardRecords::IMAGE_OBJ_DATA* records, int count, const GerberSearch& search,
                              const GerberSearchOptions& options, PolygonOutline& outline);
