#pragma once
// The files of an output that writes one file per board side, named by a
// common base and a suffix each. Every file is written whole or not at all:
// one that is not in place is reported as a file that cannot be created, and
// the report that ends the output lists only the files written.
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/WinTypes.h"

#include <functional>
#include <string>

struct SideFileSuffixes {
    const char* first;    // side 0
    const char* second;   // side 1
};

// Writes base + suffix with the bytes of its side, side 0 first, each path
// listed on a line of its own after `report`, which is then shown.
void WriteSideFiles(HWND owner, const AnsiString& base, const SideFileSuffixes& suffixes,
                    const std::function<std::string(int side)>& bytesOf, AnsiString report);
