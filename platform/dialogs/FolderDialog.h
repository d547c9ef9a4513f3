#pragma once
// The folder browser. Directory is where it starts (Root when empty) and, when
// the user confirms, the chosen folder as a Windows path (drive-letter form
// under a drive root).
#include "platform/system/text/AnsiString.h"

bool SelectDirectory(const AnsiString& caption, const AnsiString& root, AnsiString& directory);
