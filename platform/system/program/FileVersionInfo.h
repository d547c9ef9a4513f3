#pragma once
// The version resource calls. The running program's own file carries the
// version built in from the project version; every other file has none.
#include "platform/system/types/WinErrors.h"
#include "platform/system/types/WinTypes.h"

#include <cstddef>

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;          // 0xFEEF04BD
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;      // major << 16 | minor
    DWORD dwFileVersionLS;      // release << 16 | build
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);
static_assert(offsetof(VS_FIXEDFILEINFO, dwFileVersionMS) == 8);

// The program's file is named by its file name, with or without ".exe" and
// without regard to case ("WQzQrnX.exe"), or by its native path. 0 when the
// file has no version information.
DWORD GetFileVersionInfoSizeA(LPCSTR lptstrFilename, LPDWORD lpdwHandle);
BOOL GetFileVersionInfoA(LPCSTR lptstrFilename, DWORD dwHandle, DWORD dwLen, void* lpData);
// Only the root block "\" (the fixed file information) is known.
BOOL VerQueryValueA(const void* pBlock, LPCSTR lpSubBlock, void** lplpBuffer, UINT* puLen);
