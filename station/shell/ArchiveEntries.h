#pragma once
// The names a board archive would write and the sizes it declares for them,
// read in-process from its headers before any archiver runs, so that an
// archive that would write outside its folder, or more than it may, is
// refused unopened. Only headers are read, one at a time, so the memory used
// does not grow with the archive; counts and offsets are checked against the
// file's size.
#include "platform/system/files/Files.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ArchiveEntries {

// Takes each name in turn; false refuses the archive and stops the reading.
using NameVisitor = std::function<bool(const std::string& name)>;
// Takes each entry in turn, its name and the bytes its header says it
// unpacks to; false refuses the archive and stops the reading.
using EntryVisitor = std::function<bool(const std::string& name, std::uint64_t bytes)>;

// The names and sizes of a cabinet's file records. False when the file is not one
// whole cabinet that stands alone: the cabinet extractor looks through the
// whole file for cabinets, and after one it has read it goes on at the end
// that cabinet states, so a file longer than that end may hold a cabinet
// no check has read; a cabinet of a spanning set makes the extractor open
// its neighbours by name. Also false for a record beyond the file, a record
// the extractor would not read (which makes it look for cabinets further
// on), or when `take` refuses a name.
bool ReadCabinetNames(Platform::File& file, const EntryVisitor& take);

// The names and original sizes of the local headers of one ARJ volume (the
// archive's own header left out). False when the file is no ARJ archive, a header's CRC fails, a
// header or its data lies beyond the file, a name is longer than 255 bytes,
// or `take` refuses a name.
// `continues` tells whether the volume says the set goes on in the next one.
bool ReadArjNames(Platform::File& file, const EntryVisitor& take, bool& continues);

// True when a name stays below the folder it is extracted into: not empty,
// no leading "\" or "/", no drive or ":", no ".." part, no control character.
bool StaysInside(const std::string& name);

}  // namespace ArchiveEntries
