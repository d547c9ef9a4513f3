#pragma once
// What a zip workbook's central directory tells before the spreadsheet
// program opens it: which kind of workbook its "mimetype" entry names, and
// how much its entries say they unpack to, so that a workbook that would
// unpack to gigabytes is refused before anything unpacks it.
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

enum class ZipWorkbookKind { OfficeOpenXml, OpenDocument };

struct ZipWorkbookCheck {
    // False when the central directory cannot be read: detail says why.
    bool readable = false;
    // An OpenDocument sheet when its "mimetype" entry says so; any other zip
    // is taken for an Office Open XML workbook.
    ZipWorkbookKind kind = ZipWorkbookKind::OfficeOpenXml;
    // What the entries declare they unpack to, in all; the largest number
    // when the sum would pass it.
    std::uint64_t unpackedBytes = 0;
    std::string detail;
};

// The file's extension that fits its kind, with its dot.
const char* ZipWorkbookExtension(ZipWorkbookKind kind);

// Of the zip file at a native path.
ZipWorkbookCheck CheckZipWorkbook(const std::string& nativePath);
// Of a zip held in memory.
ZipWorkbookCheck CheckZipWorkbookBytes(std::string_view bytes);

}  // namespace Platform
