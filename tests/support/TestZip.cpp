#include "tests/support/TestZip.h"

#include <zip.h>

#include <algorithm>

namespace {

// Blanks pack small at any level; the fastest makes a bomb in a blink.
constexpr zip_uint32_t kFastestLevel = 1;

// An entry's bytes, then its blanks, handed to libzip a piece at a time.
struct EntryStream {
    const TestZipEntry* entry;
    std::uint64_t at = 0;

    std::uint64_t Size() const { return entry->bytes.size() + entry->blanks; }
    // A bomb's blanks run to hundreds of megabytes: they are filled a piece at
    // a time, never a byte at a time.
    zip_int64_t Read(char* into, zip_uint64_t most) {
        const std::uint64_t count = std::min<std::uint64_t>(most, Size() - at);
        const std::uint64_t fromBytes =
            at < entry->bytes.size() ? std::min<std::uint64_t>(count, entry->bytes.size() - at) : 0;
        if (fromBytes > 0) std::copy_n(entry->bytes.data() + at, fromBytes, into);
        std::fill_n(into + fromBytes, count - fromBytes, ' ');
        at += count;
        return static_cast<zip_int64_t>(count);
    }
};

zip_int64_t Supply(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* stream = static_cast<EntryStream*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        stream->at = 0;
        return 0;
    case ZIP_SOURCE_READ:
        return stream->Read(static_cast<char*>(data), length);
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = stream->Size();
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(nullptr, data, length);
    case ZIP_SOURCE_FREE:
        delete stream;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

}  // namespace

bool WriteTestZip(const std::string& nativePath, const std::vector<TestZipEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(nativePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    bool ok = true;
    for (const TestZipEntry& entry : entries) {
        zip_source_t* source = zip_source_function(archive, Supply, new EntryStream{&entry});
        const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            ok = false;
            break;
        }
        // The mimetype entry of an OpenDocument file is stored, the rest packed.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 entry.name == "mimetype" ? ZIP_CM_STORE : ZIP_CM_DEFLATE, kFastestLevel);
    }
    if (!ok) {
        zip_discard(archive);
        return false;
    }
    return zip_close(archive) == 0;
}
