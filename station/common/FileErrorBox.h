#pragma once
// The error box of a file or folder that cannot be opened, read or written:
// "File Open Error." with the path on the next line, captioned "Error
// Message". It returns when the user has closed it.
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/WinTypes.h"

void ShowFileErrorBox(HWND owner, const AnsiString& path);
// The same box with another message row above the path.
void ShowFileErrorBox(HWND owner, int row, const AnsiString& path);
