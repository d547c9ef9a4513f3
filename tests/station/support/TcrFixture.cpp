/*
 * Builds a channel-map file in memory from the fields a test sets, so that header and codes can be
 * made to disagree, then hands the bytes to BoardFixture to store.
 */
#include "tests/station/support/TcrFixture.h"

#include "platform/system/files/Paths.h"
#include "station/output/TcrFile.h"
#include "support/BoardFixture.h"

#include <algorithm>
#include <cstring>

namespace TcrFixture {

std::string Bytes(const Fields& fields) {
    TCR_FILE_HEADER header{};
    // A longer text is cut to the field; a shorter one keeps the zeros of header{} behind it.
    std::memcpy(header.Magic, fields.magic.data(), std::min(fields.magic.size(), sizeof header.Magic));
    std::memcpy(header.Company, fields.company.data(), std::min(fields.company.size(), sizeof header.Company));
    header.CodeCount = fields.count;
    header.FirstChannel = fields.first;
    header.LastChannel = fields.last;
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    // With count 5 and written 3 the header announces five codes but only 1, 2, 3 follow.
    const int codes = fields.written < 0 ? fields.count : fields.written;
    for (int i = 1; i <= codes; ++i) {
        const auto code = static_cast<std::uint16_t>(i);
        bytes.append(reinterpret_cast<const char*>(&code), sizeof code);
    }
    return bytes;
}

void Write(const AnsiString& windowsPath, const Fields& fields) {
    BoardFixture::WriteNativeFile(Platform::NativePath(windowsPath), Bytes(fields));
}

}  // namespace TcrFixture
