#pragma once
// The two point sets of a board, as the `which` of the board window's point
// functions.
namespace PointSets {
inline constexpr int Aps = 0;
inline constexpr int Parts = 1;
}  // namespace PointSets
