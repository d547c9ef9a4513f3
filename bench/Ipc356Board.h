#pragma once
// A production-size IPC-D-356A file made from a fixed seed: test records
// (317 plated holes, 327 pads, 367 tooling holes) with drills, mid-point
// marks and rotations, conductors on two layers with continuation lines, and
// a board outline, all in the standard's fixed columns.
#include <string>

// Writes `records` records to the native file `path`; false when it cannot.
bool WriteIpc356Board(const std::string& path, int records);
