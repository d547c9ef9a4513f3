#include "station/shell/ArchiveEntries.h"

#include <zlib.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "archive headers are little-endian");

namespace ArchiveEntries {
namespace {

#pragma pack(push, 1)
struct CabinetHeader {
    char mark[4];
    std::uint32_t reserved1;
    std::uint32_t cabinetSize;
    std::uint32_t reserved2;
    std::uint32_t firstFileAt;
    std::uint32_t reserved3;
    std::uint8_t minorVersion;
    std::uint8_t majorVersion;
    std::uint16_t folders;
    std::uint16_t files;
    std::uint16_t flags;
    std::uint16_t setId;
    std::uint16_t indexInSet;
};
// Present when the header's flags say so.
struct CabinetReserveSizes {
    std::uint16_t header;
    std::uint8_t folder;
    std::uint8_t data;
};
struct CabinetFolder {
    std::uint32_t firstDataAt;
    std::uint16_t dataBlocks;
    std::uint16_t compression;
};
struct CabinetFile {
    std::uint32_t size;
    std::uint32_t offsetInFolder;
    std::uint16_t folder;
    std::uint16_t date;
    std::uint16_t time;
    std::uint16_t attributes;
};
// The fixed part of an ARJ header, after its mark, size and before its name.
struct ArjFixed {
    std::uint8_t fixedSize;
    std::uint8_t version;
    std::uint8_t versionNeeded;
    std::uint8_t hostSystem;
    std::uint8_t flags;
    std::uint8_t method;
    std::uint8_t fileType;
    std::uint8_t reserved;
    std::uint32_t dateTime;
    std::uint32_t compressedSize;
    std::uint32_t originalSize;
    std::uint32_t fileCrc;
    std::uint16_t nameAt;
    std::uint16_t accessMode;
    std::uint16_t hostData;
};
#pragma pack(pop)
static_assert(sizeof(CabinetHeader) == 36);
static_assert(offsetof(CabinetHeader, cabinetSize) == 8 && offsetof(CabinetHeader, firstFileAt) == 16);
static_assert(offsetof(CabinetHeader, folders) == 26 && offsetof(CabinetHeader, flags) == 30);
static_assert(sizeof(CabinetReserveSizes) == 4);
static_assert(sizeof(CabinetFolder) == 8);
static_assert(sizeof(CabinetFile) == 16 && offsetof(CabinetFile, folder) == 8);
static_assert(sizeof(ArjFixed) == 30);
static_assert(offsetof(ArjFixed, flags) == 4 && offsetof(ArjFixed, compressedSize) == 12);

constexpr char kCabinetMark[4] = {'M', 'S', 'C', 'F'};
constexpr std::uint16_t kPreviousCabinet = 0x0001;
constexpr std::uint16_t kNextCabinet = 0x0002;
constexpr std::uint16_t kReservePresent = 0x0004;
// Folder indexes from here on name a folder continued from or into another
// cabinet of a spanning set.
constexpr std::uint16_t kFirstContinuedFolder = 0xFFFD;
// The cabinet extractor keeps a name in 256 bytes with its NUL; a longer
// one, or an empty one, makes it drop the cabinet and look for another
// further on. The ARJ archiver overruns its buffers on longer names, or
// writes them cut: a name it was never shown.
constexpr std::size_t kLongestEntryName = 255;

constexpr unsigned char kArjMark[2] = {0x60, 0xEA};
constexpr std::size_t kLongestArjHeader = 2600;
constexpr std::uint8_t kArjVolumeContinues = 0x04;
using ArjCrc = std::uint32_t;

// Reads records at stated offsets of a file, never past its end.
class Reader {
public:
    explicit Reader(Platform::File& file) : file_(file), size_(static_cast<std::uint64_t>(file.Size())) {}

    std::uint64_t Size() const { return size_; }
    bool Holds(std::uint64_t at, std::uint64_t count) const { return at <= size_ && size_ - at >= count; }

    bool ReadAt(std::uint64_t at, void* out, std::size_t count) {
        return Holds(at, count) && file_.Seek(static_cast<std::int64_t>(at)) && file_.Read(out, count) == count;
    }

    template <class Record>
    bool ReadAt(std::uint64_t at, Record& record) {
        return ReadAt(at, &record, sizeof record);
    }

    // The NUL-terminated text at `at`, at most `longest` bytes before its
    // NUL, which must come before `end`; `at` moves past the NUL.
    bool TextAt(std::uint64_t& at, std::uint64_t end, std::size_t longest, std::string& text) {
        text.clear();
        char c = 0;
        for (std::uint64_t i = at; i < end && text.size() <= longest; ++i) {
            if (!ReadAt(i, &c, 1)) return false;
            if (c == '\0') {
                at = i + 1;
                return true;
            }
            text += c;
        }
        return false;
    }

private:
    Platform::File& file_;
    std::uint64_t size_;
};

std::uint32_t Crc32(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// The bytes of an ARJ header of `size` at `at`, whose CRC follows them.
bool ReadCheckedArjBlock(Reader& in, std::uint64_t at, std::size_t size, std::string& bytes) {
    ArjCrc crc = 0;
    bytes.resize(size);
    return in.ReadAt(at, bytes.data(), size) && in.ReadAt(at + size, crc) && Crc32(bytes) == crc;
}

}  // namespace

bool ReadCabinetNames(Platform::File& file, const EntryVisitor& take) {
    Reader in(file);
    CabinetHeader header{};
    if (!in.ReadAt(0, header) || std::memcmp(header.mark, kCabinetMark, sizeof kCabinetMark) != 0) return false;
    if (header.cabinetSize != in.Size()) return false;
    if ((header.flags & (kPreviousCabinet | kNextCabinet)) != 0) return false;
    if (header.folders == 0 || header.files == 0) return false;
    std::uint64_t foldersAt = sizeof header;
    std::uint64_t folderSize = sizeof(CabinetFolder);
    if ((header.flags & kReservePresent) != 0) {
        CabinetReserveSizes reserve{};
        if (!in.ReadAt(foldersAt, reserve)) return false;
        foldersAt += sizeof reserve + reserve.header;
        folderSize += reserve.folder;
    }
    if (!in.Holds(foldersAt, header.folders * folderSize)) return false;
    std::uint64_t at = header.firstFileAt;
    std::string name;
    for (std::uint32_t i = 0; i < header.files; ++i) {
        CabinetFile record{};
        if (!in.ReadAt(at, record) || record.folder >= header.folders || record.folder >= kFirstContinuedFolder)
            return false;
        at += sizeof record;
        if (!in.TextAt(at, in.Size(), kLongestEntryName, name) || name.empty() || !take(name, record.size))
            return false;
    }
    return true;
}

bool ReadArjNames(Platform::File& file, const EntryVisitor& take, bool& continues) {
    Reader in(file);
    continues = false;
    std::uint64_t at = 0;
    std::string header;
    std::string name;
    for (bool archiveHeader = true;; archiveHeader = false) {
        unsigned char mark[2] = {};
        std::uint16_t size = 0;
        if (!in.ReadAt(at, mark) || std::memcmp(mark, kArjMark, sizeof mark) != 0 || !in.ReadAt(at + 2, size))
            return false;
        if (size == 0) return !archiveHeader;
        at += sizeof mark + sizeof size;
        // A header whose CRC fails is not one the archiver takes as it stands:
        // its names say nothing sure about what the archiver would write.
        if (size < sizeof(ArjFixed) || size > kLongestArjHeader || !ReadCheckedArjBlock(in, at, size, header))
            return false;
        ArjFixed fixed{};
        std::memcpy(&fixed, header.data(), sizeof fixed);
        if (fixed.fixedSize >= size) return false;
        const std::size_t nul = header.find('\0', fixed.fixedSize);
        if (nul == std::string::npos) return false;
        name.assign(header, fixed.fixedSize, nul - fixed.fixedSize);
        at += size + sizeof(ArjCrc);
        // Extended headers, each with its CRC, up to an empty one.
        for (;;) {
            std::uint16_t extended = 0;
            if (!in.ReadAt(at, extended)) return false;
            at += sizeof extended;
            if (extended == 0) break;
            std::string block;
            if (!ReadCheckedArjBlock(in, at, extended, block)) return false;
            at += extended + sizeof(ArjCrc);
        }
        if (archiveHeader) {
            continues = (fixed.flags & kArjVolumeContinues) != 0;
            continue;
        }
        if ((fixed.flags & kArjVolumeContinues) != 0) continues = true;
        if (name.size() > kLongestEntryName || !take(name, fixed.originalSize) || !in.Holds(at, fixed.compressedSize))
            return false;
        at += fixed.compressedSize;
    }
}

bool StaysInside(const std::string& name) {
    if (name.empty() || name[0] == '\\' || name[0] == '/') return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == ':') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = name.find_first_of("\\/", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

}  // namespace ArchiveEntries
