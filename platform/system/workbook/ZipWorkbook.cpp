/*
 * Sums the sizes a zip's entries declare, through libzip and without unpacking them; only the
 * mimetype entry is opened, to tell an OpenDocument sheet from other zips. A path and a memory
 * buffer are opened in different ways, then go through the same check. A zip that cannot be opened
 * comes back unreadable, with libzip's error text.
 */
#include "platform/system/workbook/ZipWorkbook.h"

#include <zip.h>

#include <limits>
#include <memory>

namespace Platform {
namespace {

constexpr char kMimeTypeEntry[] = "mimetype";
constexpr std::string_view kOpenDocumentSheet = "application/vnd.oasis.opendocument.spreadsheet";
// The mimetype entry is a short line; more of it is never read.
constexpr std::size_t kMostMimeTypeBytes = 128;

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

std::string ErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    // The text is copied first because it belongs to the error, which this call releases.
    zip_error_fini(&error);
    return text;
}

std::string MimeType(zip_t* archive) {
    const zip_int64_t index = zip_name_locate(archive, kMimeTypeEntry, 0);
    if (index < 0) return {};
    const std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!entry) return {};
    std::string text(kMostMimeTypeBytes, '\0');
    const zip_int64_t got = zip_fread(entry.get(), text.data(), text.size());
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

ZipWorkbookCheck CheckArchive(zip_t* archive) {
    ZipWorkbookCheck check;
    check.readable = true;
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            continue;
        const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
        // Compared before adding, since the unsigned sum would wrap: with 10 left below the
        // maximum, an entry of 11 sets the total to the maximum, where it stays.
        check.unpackedBytes = stat.size > most - check.unpackedBytes ? most : check.unpackedBytes + stat.size;
    }
    // Matching the prefix lets a type followed by a line break still count.
    if (MimeType(archive).starts_with(kOpenDocumentSheet)) check.kind = ZipWorkbookKind::OpenDocument;
    return check;
}

ZipWorkbookCheck UnreadableZip(std::string why) {
    ZipWorkbookCheck check;
    check.detail = std::move(why);
    return check;
}

}  // namespace

const char* ZipWorkbookExtension(ZipWorkbookKind kind) {
    return kind == ZipWorkbookKind::OpenDocument ? ".ods" : ".xlsx";
}

ZipWorkbookCheck CheckZipWorkbook(const std::string& nativePath) {
    int code = 0;
    const Archive archive(zip_open(nativePath.c_str(), ZIP_RDONLY, &code));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        return UnreadableZip(ErrorText(error));
    }
    return CheckArchive(archive.get());
}

ZipWorkbookCheck CheckZipWorkbookBytes(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads it in place, so it must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) return UnreadableZip(ErrorText(error));
    const Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        // A failed open leaves the source to the caller; a successful one hands it to the archive.
        zip_source_free(source);
        return UnreadableZip(ErrorText(error));
    }
    zip_error_fini(&error);
    return CheckArchive(archive.get());
}

}  // namespace Platform
