/*
 * Answers the version resource calls for the running program from its built-in numbers, without
 * reading a file. A caller asks for the size, has a buffer of that size filled with one
 * VersionBlock, and then queries that buffer. The query returns a pointer into the buffer, so the
 * buffer must outlive its use.
 */
#include "platform/system/program/FileVersionInfo.h"

#include "platform/system/text/AnsiString.h"
#include "platform/system/files/Paths.h"
#include "platform/system/program/Version.h"

#include <cstring>
#include <string>

namespace {

constexpr DWORD kSignature = 0xFEEF04BD;
constexpr DWORD kNoResource = 1813;   // ERROR_RESOURCE_TYPE_NOT_FOUND
// Seven characters and the closing zero fill the eight bytes. The mark tells VerQueryValueA that a
// block was made here.
const char kMagic[8] = "WQVERS1";

// Copied byte for byte into the caller's buffer, so it must stay plain data: 8 + 52 = 60 bytes.
struct VersionBlock {
    char magic[8];
    VS_FIXEDFILEINFO fixed;
};

bool IsOwnFile(const char* name) {
    if (!name || !*name) return false;
    const std::string own = Platform::ProgramFile();
    if (own.empty()) return false;
    // The full native path must match exactly. Otherwise only the last path part counts, in any
    // case, so "C:\X\wqzqrnx.exe" matches a program file named "WQzQrnX".
    if (own == name) return true;
    AnsiString requested(name);
    const std::string& r = requested.str();
    if (const std::size_t cut = r.find_last_of("\\/"); cut != std::string::npos) requested = AnsiString(r.substr(cut + 1));
    requested = requested.UpperCase();
    const std::string base = AnsiString(own.substr(own.rfind('/') + 1)).UpperCase().str();
    return requested == base || requested == base + ".EXE";
}

VersionBlock OwnBlock() {
    VersionBlock block{};
    std::memcpy(block.magic, kMagic, sizeof kMagic);
    const Platform::FileVersion v = Platform::ProgramFileVersion();
    block.fixed.dwSignature = kSignature;
    block.fixed.dwStrucVersion = 0x00010000;
    block.fixed.dwFileVersionMS = static_cast<DWORD>(v.major) << 16 | v.minor;
    block.fixed.dwFileVersionLS = static_cast<DWORD>(v.release) << 16 | v.build;
    block.fixed.dwProductVersionMS = block.fixed.dwFileVersionMS;
    block.fixed.dwProductVersionLS = block.fixed.dwFileVersionLS;
    block.fixed.dwFileOS = 0x00040004;   // VOS_NT_WINDOWS32
    block.fixed.dwFileType = 1;          // VFT_APP
    return block;
}

}  // namespace

DWORD GetFileVersionInfoSizeA(LPCSTR lptstrFilename, LPDWORD lpdwHandle) {
    if (lpdwHandle) *lpdwHandle = 0;
    if (!IsOwnFile(lptstrFilename)) {
        SetLastError(kNoResource);
        return 0;
    }
    return sizeof(VersionBlock);
}

BOOL GetFileVersionInfoA(LPCSTR lptstrFilename, DWORD, DWORD dwLen, void* lpData) {
    if (!lpData || !IsOwnFile(lptstrFilename)) {
        SetLastError(lpData ? kNoResource : static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        return FALSE;
    }
    const VersionBlock block = OwnBlock();
    // A short buffer is left untouched; no partial block is written.
    if (dwLen < sizeof block) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(lpData, &block, sizeof block);
    return TRUE;
}

BOOL VerQueryValueA(const void* pBlock, LPCSTR lpSubBlock, void** lplpBuffer, UINT* puLen) {
    if (!pBlock || !lpSubBlock || !lplpBuffer || std::memcmp(pBlock, kMagic, sizeof kMagic) != 0) return FALSE;
    if (std::strcmp(lpSubBlock, "\\") != 0) return FALSE;
    // Nothing is allocated, so the caller has nothing to free.
    auto* block = static_cast<VersionBlock*>(const_cast<void*>(pBlock));
    *lplpBuffer = &block->fixed;
    if (puLen) *puLen = sizeof block->fixed;
    return TRUE;
}
