#pragma once
// Loading the system's libraries by their Windows names: "QzRdCad.dll" is
// "libQzRdCad.so" or "QzRdCad.so" in the program folder, found without regard
// to case. Failures give null, with GetLastError and Platform::LastErrorText
// telling why.
#include "platform/system/WinErrors.h"
#include "platform/system/WinTypes.h"

HMODULE LoadLibraryA(LPCSTR lpLibFileName);
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
BOOL FreeLibrary(HMODULE hLibModule);
