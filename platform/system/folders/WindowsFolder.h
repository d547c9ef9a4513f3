#pragma once
// The Windows folder, where the system looks for the shell's own programs.
#include "platform/system/types/WinTypes.h"

// "C:\WINDOWS", a folder of the mapped drive C. The length copied without
// the NUL; the size needed, NUL included, when the buffer is too small.
UINT GetWindowsDirectoryA(LPSTR buffer, UINT size);
