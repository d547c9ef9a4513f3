#pragma once
// The one export of the CAD and BOM reader library.
//
// RdCad(parts point file, largest X, largest Y, smallest X, smallest Y, mode
// text): shows the work window for the board whose parts point file is given
// (the board extents in mils) and returns 1 when the parts point file was
// written, -1 when writing it failed or its folder does not exist, 0 when the
// user left without saving. The mode text is "English_" or "Chinese_"
// followed by "non-Debug" (or "Debug", which keeps the temporary files). Both
// texts are copied at once; the caller keeps its own.
#include <cstdint>

#define WQ_RDCAD_EXPORT [[gnu::visibility("default")]]

extern "C" {
WQ_RDCAD_EXPORT std::int32_t RdCad(const char* partsFilePath, float maxX, float maxY, float minX, float minY,
                                   const char* modeText);
}

// The export as a caller binds it by name.
using RdCadFunction = std::int32_t (*)(const char*, float, float, float, float, const char*);
