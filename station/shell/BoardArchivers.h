#pragma once
// The outside archivers of the Pack and Unpack commands, found in the
// program folder under their Windows names, and their runs.
#include "platform/system/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TForm1;

inline constexpr char kCabinetArchiver[] = "cabarc.exe";
inline constexpr char kArjArchiver[] = "ARJ.EXE";
// An ARJ archive is X.ARJ; a set of volumes goes on from it to volume one,
// X.A01, then X.A02...
inline constexpr char kArjExtension[] = ".ARJ";
inline constexpr char kArjVolumeOne[] = ".A01";

// The most a board archive may unpack to, in all, and the largest file an
// archiver may write: a board's working files come nowhere near (the
// station holds the whole board in memory). An archive whose entries
// declare more is refused before its archiver runs.
inline constexpr std::uint64_t kMostArchiveBytes = std::uint64_t{1} << 30;

// Runs the archiver of that name from the program folder in `folder` and
// waits for it: in a process group of its own that ends with the station,
// writing no file over kMostArchiveBytes. True when it ended with status 0;
// otherwise the error box has been shown: an archiver that did not start is
// named with the reason, one that failed (or wrote past the bound) by the
// archive it worked on.
bool RunArchiver(TForm1& form, const char* archiver, const std::vector<AnsiString>& args, const AnsiString& folder,
                 const AnsiString& archive);
