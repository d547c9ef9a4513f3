#pragma once
// The CAD import driver: one CAD export turned into the intermediate point
// text by the reader of its type.
namespace QzRdCad {

inline constexpr int CadTypeSlots = 10;
inline constexpr int CadTypeNameSize = 16;
// Slots in use; the last one is empty and reserved.
inline constexpr int CadTypeCount = 9;
extern const char CadTypeNames[CadTypeSlots][CadTypeNameSize];

// The argument vector is built like a command line: entry 0 is ignored,
// empty entries are dropped, and of the rest the first is the CAD type, the
// second the input file and the last the output file; with four entries the
// third is the second input file. 1 when the reader read the file, 0 after
// the message of a refused vector or a failed reader.
int RunCadImport(int count, const char* const* arguments);

}  // namespace QzRdCad
