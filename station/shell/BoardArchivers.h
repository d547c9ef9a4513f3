#pragma once
// The outside archivers of the Pack and Unpack commands, found in the
// program folder under their Windows names, and their runs.
#include "platform/system/text/AnsiString.h"

#include <vector>

class TForm1;

inline constexpr char kCabinetArchiver[] = "cabarc.exe";
inline constexpr char kArjArchiver[] = "ARJ.EXE";
// An ARJ archive is X.ARJ; a set of volumes goes on from it to volume one,
// X.A01, then X.A02...
inline constexpr char kArjExtension[] = ".ARJ";
inline constexpr char kArjVolumeOne[] = ".A01";

// Runs the archiver of that name from the program folder in `folder` and
// waits for it. True when it ended with status 0; otherwise the error box
// has been shown: an archiver that did not start is named with the reason,
// one that failed by the archive it worked on.
bool RunArchiver(TForm1& form, const char* archiver, const std::vector<AnsiString>& args, const AnsiString& folder,
                 const AnsiString& archive);
