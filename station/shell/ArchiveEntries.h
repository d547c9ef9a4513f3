#pragma once
// The names a board archive would write, read in-process before any
// archiver runs, so that an archive that would write outside its folder is
// refused unopened. Counts and offsets are checked against the file's size.
#include "platform/system/AnsiString.h"

#include <optional>
#include <string>
#include <vector>

namespace ArchiveEntries {

// The names of a cabinet's file records; none when the bytes are no
// cabinet or a record lies beyond them.
std::optional<std::vector<std::string>> CabinetNames(const std::string& bytes);

// The names of the local headers of one ARJ volume (the archive's own
// header left out); none when the bytes are no ARJ archive, a header's CRC
// fails, or a header or its data lies beyond them.
std::optional<std::vector<std::string>> ArjNames(const std::string& bytes);

// True when a name stays below the folder it is extracted into: not empty,
// no leading "\" or "/", no drive or ":", no ".." part, no control character.
bool StaysInside(const std::string& name);

}  // namespace ArchiveEntries
