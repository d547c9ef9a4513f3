/*
 * Tells a compound file from a zip by comparing a file's leading bytes with two fixed signatures,
 * reading no more than the longer one needs.
 */
#include "platform/system/workbook/WorkbookSignature.h"

#include "platform/system/files/Files.h"

namespace Platform {
namespace {

constexpr std::string_view kCompoundFileSignature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8};
// A zip's first local file header; an empty zip starts otherwise and holds
// no workbook.
constexpr std::string_view kZipSignature{"PK\x03\x04", 4};

}  // namespace

WorkbookSignature WorkbookSignatureOf(std::string_view firstBytes) {
    if (firstBytes.starts_with(kCompoundFileSignature)) return WorkbookSignature::CompoundFile;
    if (firstBytes.starts_with(kZipSignature)) return WorkbookSignature::Zip;
    return WorkbookSignature::None;
}

WorkbookSignature WorkbookSignatureOfFile(const std::string& nativePath) {
    File file;
    if (!file.OpenNative(nativePath, File::Access::Read)) return WorkbookSignature::None;
    char start[kWorkbookSignatureBytes];
    const std::size_t got = file.Read(start, sizeof start);
    // Only the bytes read are viewed, so a 3-byte file matches neither signature and gives None,
    // and the unset rest of the buffer plays no part.
    return WorkbookSignatureOf(std::string_view(start, got));
}

}  // namespace Platform
