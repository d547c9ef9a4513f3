#include "cadreader/bom/BomFileKind.h"

#include "platform/system/files/Files.h"
#include "platform/system/workbook/WorkbookSignature.h"

#include <algorithm>

namespace QzRdCad {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
// Kept in texts: tab, line feed, vertical tab, form feed, carriage return,
// the end-of-file mark of old editors and the escape of printer reports.
constexpr std::string_view kTextControls{"\t\n\v\f\r\x1A\x1B"};
// A text saved as UTF-16 (its byte order mark) is full of NUL bytes.
constexpr std::string_view kUtf16LittleEndian{"\xFF\xFE"};
constexpr std::string_view kUtf16BigEndian{"\xFE\xFF"};

constexpr char kBinaryReason[] = "It holds binary data: it is neither a BOM text nor a workbook.";
constexpr char kUtf16Reason[] = "It is a UTF-16 text: save it as ANSI text, or as a workbook.";

bool IsStrayControl(unsigned char byte) {
    return (byte < kFirstPrintable && kTextControls.find(static_cast<char>(byte)) == std::string_view::npos) ||
           byte == kDelete;
}

}  // namespace

BomFileCheck CheckBomBytes(std::string_view firstBlock) {
    if (Platform::WorkbookSignatureOf(firstBlock) != Platform::WorkbookSignature::None)
        return {BomFileKind::Workbook, {}};
    const bool hasNul = firstBlock.find('\0') != std::string_view::npos;
    if (hasNul && (firstBlock.starts_with(kUtf16LittleEndian) || firstBlock.starts_with(kUtf16BigEndian)))
        return {BomFileKind::Binary, kUtf16Reason};
    const auto strays = static_cast<std::size_t>(std::count_if(
        firstBlock.begin(), firstBlock.end(), [](char c) { return IsStrayControl(static_cast<unsigned char>(c)); }));
    if (hasNul || strays * kMostControlShare > firstBlock.size()) return {BomFileKind::Binary, kBinaryReason};
    return {BomFileKind::Text, {}};
}

BomFileCheck CheckBomFile(const AnsiString& path) {
    Platform::File file;
    if (!file.Open(path, Platform::File::Access::Read)) return {BomFileKind::Unreadable, file.Error()};
    std::string block(kBomFileProbeBytes, '\0');
    block.resize(file.Read(block.data(), block.size()));
    if (!file.Error().empty()) return {BomFileKind::Unreadable, file.Error()};
    return CheckBomBytes(block);
}

}  // namespace QzRdCad
