#pragma once
// Whether an archive chosen for Unpack may go to its archiver: every name
// the archiver would write, read from the archive's headers in bounded
// memory, stays below the folder it is extracted into, and what the
// entries declare they unpack to fits the room left there.
#include "platform/system/text/AnsiString.h"
#include "station/shell/ArchiveEntries.h"

#include <cstdint>

namespace ArchiveCheck {

// Each check takes the bytes the entries declare from `room`, the bytes the
// extraction folder may still take, and refuses the archive when they are
// more. It hands every name it read that stays inside to `seen` as well,
// when one is given.

// A cabinet: every name of the one cabinet the file holds. False too for a
// file that is no cabinet, or more than one.
bool CabinetStaysInside(const AnsiString& path, std::uint64_t& room,
                        const ArchiveEntries::NameVisitor& seen = nullptr);

// An ARJ archive or set: every name of every volume the archiver reads when
// given `archive`, by the names it opens them under (ArjVolumes.h). It
// starts at X.ARJ (also for X.A01 with X.ARJ beside it) and goes on to
// X.A01, X.A02... X.A99, X.100... as long as a volume says the set continues
// or the next volume exists; a volume the set needs that is missing refuses
// it, as does a volume name on disk in another letter case or in two.
bool ArjSetStaysInside(const AnsiString& archive, std::uint64_t& room,
                       const ArchiveEntries::NameVisitor& seen = nullptr);

}  // namespace ArchiveCheck
