#pragma once
// Where Ask Point's search stands in a sequence of searches at one gesture;
// the board window keeps it from one click to the next.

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
