#pragma once
// The twelve kinds of file of the work window's file dialog, in filter order:
// the 1-based filter index decides what a choice does.
#include "platform/system/text/AnsiString.h"

namespace QzRdCad {

namespace FileKind {
inline constexpr int PartsFile = 1;
inline constexpr int Zuken = 7;
inline constexpr int BomText = 11;
inline constexpr int BomSheet = 12;
}  // namespace FileKind

// What labExtCap shows once the parts point file is in the grid.
inline constexpr char kPartsFileCaption[] = "QRN Data";

// "description|pattern" of every kind, joined with "|".
AnsiString FileKindFilter();
// The caption of labExtCap for a filter index; empty outside 1 to 12.
const char* FileKindCaption(int filterIndex);
// The type handed to RunCadImport; empty for the parts point file, the BOM
// entries and an index outside 1 to 12.
const char* FileKindCadType(int filterIndex);
// The entries that load the parts point file instead of a CAD export.
bool LoadsPartsFile(int filterIndex);

}  // namespace QzRdCad
