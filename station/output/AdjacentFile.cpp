// "Adjacent.bin": the pairs of adjacent nets the short test data are made of.
// The header's count is trusted only as far as the file holds records.
#include "platform/system/files/Files.h"
#include "platform/system/files/SysFiles.h"
#include "station/output/OpenShortData.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace OpenShortData {

AdjacentRead ReadAdjacentFile(const AnsiString& path, AdjacentFile& out) {
    out = AdjacentFile{};
    if (!FileExists(path)) return AdjacentRead::Missing;
    Platform::File file;
    if (!file.Open(path, Platform::File::Access::Read)) return AdjacentRead::CannotOpen;
    ADJACENT_FILE_HEADER header{};
    if (file.Read(&header, sizeof header) != sizeof header ||
        std::strncmp(header.Magic, kAdjacentMagic, sizeof header.Magic) != 0 || header.Version != kAdjacentVersion ||
        header.Count < 0)
        return AdjacentRead::WrongVersion;

    const std::int64_t present =
        std::max<std::int64_t>(0, file.Size() - std::int64_t{sizeof header}) / std::int64_t{sizeof(ADJACENT_RECORD)};
    const std::int64_t wanted = std::min<std::int64_t>(header.Count + kAdjacentSpareRecords, present);
    try {
        out.records.resize(static_cast<std::size_t>(wanted));
    } catch (const std::bad_alloc&) {
        out.records = {};
        return AdjacentRead::NoMemory;
    }
    const std::size_t bytes = file.Read(out.records.data(), out.records.size() * sizeof(ADJACENT_RECORD));
    // A file that shrank while being read keeps the records that came whole.
    out.records.resize(bytes / sizeof(ADJACENT_RECORD));
    out.count = header.Count;
    return AdjacentRead::Ok;
}

}  // namespace OpenShortData
