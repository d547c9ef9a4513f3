/*
 * Answers with one fixed folder path, whatever the machine.
 */
#include "platform/system/folders/WindowsFolder.h"

#include <cstring>

namespace {

constexpr char kWindowsFolder[] = "C:\\WINDOWS";

}  // namespace

UINT GetWindowsDirectoryA(LPSTR buffer, UINT size) {
    constexpr UINT length = sizeof kWindowsFolder - 1;
    // The path has 10 characters: a size of 10 is refused with 11, and 11 suffices.
    if (!buffer || size <= length) return length + 1;
    std::memcpy(buffer, kWindowsFolder, length + 1);
    return length;
}
