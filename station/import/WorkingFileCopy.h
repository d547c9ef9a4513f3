#pragma once
// A working point file of the station's own format, saved under another
// name, copied byte for byte over a board's working point file.
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/WinTypes.h"

// Copies `source` over `output` when its header carries the station's point
// file version, whatever its name, and a record count of at least one that
// the file holds; otherwise, or when a file cannot be read or written, says
// so, keeps the old output and returns false.
bool CopyWorkingPointFile(HWND owner, const AnsiString& source, const AnsiString& output);
