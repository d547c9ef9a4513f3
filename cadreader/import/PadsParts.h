#pragma once
// The part pass of the PADS reader, for files that declare PADS-PERFORM:
// the part section gives each collected pin its part type and side.
#include "cadreader/import/PadsRecords.h"
#include "cadreader/import/ReaderStream.h"

#include <vector>

namespace QzRdCad {

// Reads the part section of the input (from its start), gives the pins of
// each part its type as contents and layer 1 when the part is mirrored,
// drops the twins of a pin and writes the rest with the wider names. A file
// without a part section writes nothing.
void ReadPadsParts(std::vector<PadsPinRecord>& pins, ReaderStream& input, RecordFile& out);

// Whether the character lies from "A" to "z", as names of parts and pins
// begin.
inline bool BeginsAsName(char c) { return c >= 'A' && c <= 'z'; }

}  // namespace QzRdCad
