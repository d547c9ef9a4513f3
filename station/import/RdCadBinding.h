#pragma once
// The station's binding of the CAD and BOM reader library, loaded by its
// file name for one call and freed after it. Its export RdCad(parts point
// file, board max X, max Y, min X, min Y in mils, mode text) shows the
// library's work window and returns above 0 when it saved the parts point
// file, 0 or below otherwise.
#include <cstdint>

extern "C" {
using RdCadFunction = std::int32_t (*)(const char* partsFilePath, float maxX, float maxY, float minX, float minY,
                                       const char* modeText);
}

inline constexpr char kRdCadLibrary[] = "QzRdCad.dll";
inline constexpr char kRdCadExport[] = "RdCad";
// The library's buffers: the path and the mode text stay below these sizes
// with their terminating zeros.
inline constexpr int kRdCadPathSize = 260;
inline constexpr int kRdCadModeSize = 32;
