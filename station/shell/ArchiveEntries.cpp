#include "station/shell/ArchiveEntries.h"

#include <cstddef>
#include <cstdint>

namespace ArchiveEntries {
namespace {

std::uint32_t Little(const std::string& bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

bool Holds(const std::string& bytes, std::size_t at, std::size_t size) {
    return at <= bytes.size() && bytes.size() - at >= size;
}

// The NUL-terminated text at `at`, which must end before `end`.
std::optional<std::string> TextAt(const std::string& bytes, std::size_t at, std::size_t end) {
    const std::size_t nul = bytes.find('\0', at);
    if (at >= end || nul == std::string::npos || nul >= end) return std::nullopt;
    return bytes.substr(at, nul - at);
}

// The CRC-32 (reflected, polynomial 0xEDB88320) that ARJ keeps after each
// header.
std::uint32_t Crc32(const std::string& bytes, std::size_t at, std::size_t size) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = at; i < at + size; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (kPolynomial & (0U - (crc & 1U)));
    }
    return ~crc;
}

// Cabinet header.
constexpr char kCabinetMark[] = "MSCF";
constexpr std::size_t kCabinetHeader = 36;
constexpr std::size_t kFirstFileAt = 16;
constexpr std::size_t kFileCountAt = 28;
constexpr std::size_t kFileRecord = 16;

// ARJ headers.
constexpr unsigned char kArjMark[] = {0x60, 0xEA};
constexpr std::size_t kLongestArjHeader = 2600;
constexpr std::size_t kArjCrc = 4;
constexpr std::size_t kArjFixedAt = 0;            // its length, from the header's start
constexpr std::size_t kArjCompressedSizeAt = 12;
constexpr std::size_t kArjShortestHeader = 30;

}  // namespace

std::optional<std::vector<std::string>> CabinetNames(const std::string& bytes) {
    if (!Holds(bytes, 0, kCabinetHeader) || bytes.compare(0, 4, kCabinetMark) != 0) return std::nullopt;
    std::size_t at = Little(bytes, kFirstFileAt, 4);
    const std::uint32_t files = Little(bytes, kFileCountAt, 2);
    std::vector<std::string> names;
    for (std::uint32_t i = 0; i < files; ++i) {
        if (!Holds(bytes, at, kFileRecord)) return std::nullopt;
        const std::optional<std::string> name = TextAt(bytes, at + kFileRecord, bytes.size());
        if (!name) return std::nullopt;
        names.push_back(*name);
        at += kFileRecord + name->size() + 1;
    }
    return names;
}

std::optional<std::vector<std::string>> ArjNames(const std::string& bytes) {
    std::vector<std::string> names;
    std::size_t at = 0;
    for (bool archiveHeader = true;; archiveHeader = false) {
        if (!Holds(bytes, at, 4) || static_cast<unsigned char>(bytes[at]) != kArjMark[0] ||
            static_cast<unsigned char>(bytes[at + 1]) != kArjMark[1])
            return std::nullopt;
        const std::size_t size = Little(bytes, at + 2, 2);
        if (size == 0) return archiveHeader ? std::nullopt : std::optional(names);
        const std::size_t header = at + 4;
        if (size < kArjShortestHeader || size > kLongestArjHeader || !Holds(bytes, header, size + kArjCrc))
            return std::nullopt;
        // A header whose CRC fails is not one the archiver takes as it stands:
        // its names say nothing sure about what the archiver would write.
        if (Crc32(bytes, header, size) != Little(bytes, header + size, kArjCrc)) return std::nullopt;
        const std::size_t fixed = static_cast<unsigned char>(bytes[header + kArjFixedAt]);
        const std::optional<std::string> name = TextAt(bytes, header + fixed, header + size);
        if (fixed >= size || !name) return std::nullopt;
        at = header + size + kArjCrc;
        // Extended headers, each with its CRC, up to an empty one.
        for (;;) {
            if (!Holds(bytes, at, 2)) return std::nullopt;
            const std::size_t extended = Little(bytes, at, 2);
            at += 2;
            if (extended == 0) break;
            if (!Holds(bytes, at, extended + kArjCrc) ||
                Crc32(bytes, at, extended) != Little(bytes, at + extended, kArjCrc))
                return std::nullopt;
            at += extended + kArjCrc;
        }
        if (archiveHeader) continue;
        names.push_back(*name);
        const std::size_t data = Little(bytes, header + kArjCompressedSizeAt, 4);
        if (!Holds(bytes, at, data)) return std::nullopt;
        at += data;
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
