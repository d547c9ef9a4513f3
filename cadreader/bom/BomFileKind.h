#pragma once
// What a file chosen in the BOM window holds, told by its first block
// whatever its name: a workbook for the spreadsheet loader, a BOM text for
// the text pane, or bytes that no text pane should show.
#include "platform/system/text/AnsiString.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace QzRdCad {

enum class BomFileKind { Text, Workbook, Binary, Unreadable };

struct BomFileCheck {
    BomFileKind kind = BomFileKind::Text;
    // Why the file is refused (binary) or cannot be read, in English.
    std::string reason;
};

// The block of a file's start that decides.
inline constexpr std::size_t kBomFileProbeBytes = 4096;
inline constexpr std::size_t kMostControlShare = 32;

// A BOM text is text in any code page (1252, 932, Big5, UTF-8): bytes above
// 127 never count against it. A NUL byte, or control characters other than
// tab, line and page ends, end-of-file and escape in more than one byte of
// kMostControlShare, make it binary.
BomFileCheck CheckBomBytes(std::string_view firstBlock);

// The first block of the file at a Windows path, checked; Unreadable when it
// cannot be opened or read.
BomFileCheck CheckBomFile(const AnsiString& path);

}  // namespace QzRdCad
