#pragma once
// A workbook known by its first bytes, whatever its name: the compound file
// of the binary formats (".xls") or the zip of the XML ones (".xlsx",
// ".ods"). A zip need not be a workbook; the spreadsheet program decides.
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

enum class WorkbookSignature { None, CompoundFile, Zip };

// The bytes the signatures need at the start of a file.
inline constexpr std::size_t kWorkbookSignatureBytes = 8;

WorkbookSignature WorkbookSignatureOf(std::string_view firstBytes);

// Of the file at a native path; None when it cannot be read.
WorkbookSignature WorkbookSignatureOfFile(const std::string& nativePath);

}  // namespace Platform
