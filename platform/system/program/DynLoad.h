#pragma once
// Loading the system's libraries by their Windows names: "QzRdCad.dll" is
// "libQzRdCad.so" or "QzRdCad.so" in the program folder, found without regard
// to case. Failures give null, with GetLastError and Platform::LastErrorText
// telling why.
#include "platform/system/types/WinErrors.h"
#include "platform/system/types/WinTypes.h"

#include <string>

HMODULE LoadLibraryA(LPCSTR lpLibFileName);
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
BOOL FreeLibrary(HMODULE hLibModule);

namespace Platform::Detail {
// For the test layer only (platform/testing/LibraryStandIn.h): loads of the
// library `windowsName` find the library `standInName` of the program folder
// instead; an empty stand-in name ends the replacement. Returns the stand-in
// it replaces (empty when there was none).
std::string SetLibraryStandIn(const std::string& windowsName, const std::string& standInName);
}  // namespace Platform::Detail
