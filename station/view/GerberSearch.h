#pragma once
// The search of Ask Point in the viewed side's image buffer: from a record
// index downwards, the first flash, line or outline at a click, within a
// dragged region, or under the hovering cursor. A sequence of searches at
// one gesture goes on below the element found last.
#include "records/BoardRecords.h"
#include "station/document/AskPointSequence.h"
#include "station/view/PolygonOutline.h"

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
