/*
 * Reads the fixed version block of a program file's version resource and formats its four numbers
 * as one line of text.
 */
#include "station/shell/FileVersionText.h"

#include "platform/system/program/FileVersionInfo.h"
#include "platform/system/text/Format.h"

#include <vector>

bool GetFileVersionText(const AnsiString& fileName, AnsiString& text) {
    text = AnsiString();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(fileName.c_str(), &handle);
    if (size == 0) return false;
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoA(fileName.c_str(), handle, size, block.data())) return false;
    void* fixed = nullptr;
    UINT length = 0;
    // The result points into block, so info may be used only while block lives.
    if (!VerQueryValueA(block.data(), "\\", &fixed, &length) || !fixed || length < sizeof(VS_FIXEDFILEINFO))
        return false;
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    // Each DWORD packs two numbers, high word first: 0x00020004 gives major 2, minor 4.
    const unsigned major = info->dwFileVersionMS >> 16;
    const unsigned minor = info->dwFileVersionMS & 0xFFFF;
    const unsigned release = info->dwFileVersionLS >> 16;
    const unsigned build = info->dwFileVersionLS & 0xFFFF;
    text = Platform::Format("V %d.%d.%d.%d ", major, minor, release, build);
    return true;
}
