#pragma once
// The point sets of a board, as the `which` of the board window's point
// functions. The values are the set codes the point files and the libraries
// take, so they never change.
enum class PointSets : int {
    Aps = 0,
    Parts = 1,
    PartFrames = 2,   // the part frames, only ever saved to a path given
};

// The code a records reader or a library takes for the set.
constexpr int PointSetCode(PointSets which) { return static_cast<int>(which); }

// The set of a code kept in a menu item's Tag or a format table: 1 the
// parts, any other code the APS set.
constexpr PointSets PointSetOfCode(int code) {
    return code == PointSetCode(PointSets::Parts) ? PointSets::Parts : PointSets::Aps;
}
