#pragma once
// Board archives made byte by byte: a cabinet's header and file records, an
// ARJ volume's headers with their CRCs. Only what is read before extraction
// is filled in; the data is not compressed data.
#include <cstdint>
#include <string>
#include <vector>

namespace CraftedArchives {

// `width` little-endian bytes of the value (zeros past its eighth byte).
inline void Put(std::string& out, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>(i < 8 ? (value >> (8 * i)) & 0xFF : 0);
}

// A cabinet of one folder and these file names (no data: only the records
// are read), each saying it unpacks to `fileBytes`. Its stated size counts
// `dataBytes` more than the bytes given back, for a cabinet whose data the
// caller appends.
inline std::string Cabinet(const std::vector<std::string>& names, std::uint32_t dataBytes = 0,
                           std::uint32_t fileBytes = 1) {
    constexpr std::uint32_t kFirstFile = 36 + 8;
    std::string records;
    for (const std::string& name : names) {
        Put(records, fileBytes, 4);   // size
        Put(records, 0, 4);   // offset in the folder
        Put(records, 0, 2);   // folder
        Put(records, 0, 6);   // date, time, attributes
        records += name + '\0';
    }
    std::string out = "MSCF";
    Put(out, 0, 4);
    Put(out, kFirstFile + static_cast<std::uint32_t>(records.size()) + dataBytes, 4);
    Put(out, 0, 4);
    Put(out, kFirstFile, 4);
    Put(out, 0, 4);
    out += "\x03\x01";
    Put(out, 1, 2);   // folders
    Put(out, static_cast<std::uint32_t>(names.size()), 2);
    Put(out, 0, 6);   // flags, set, index
    Put(out, 0, 8);   // the folder record
    return out + records;
}

// The CRC-32 that ARJ writes after a header, worked out bit by bit.
inline std::uint32_t ArjCrc(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

// The flag of an ARJ volume whose set goes on in the next volume.
constexpr std::uint8_t kArjSetContinues = 0x04;

// One ARJ header: mark, size, the 30 fixed bytes with the flags, the
// compressed and the original size, the name and an empty comment, the
// header's CRC, no extended header.
inline std::string ArjHeader(const std::string& name, std::uint32_t compressed, std::uint8_t flags = 0,
                             std::uint32_t original = 0) {
    std::string header;
    header += static_cast<char>(30);
    header += std::string(3, '\0');
    header += static_cast<char>(flags);
    header += std::string(7, '\0');
    Put(header, compressed, 4);
    Put(header, original, 4);
    header += std::string(10, '\0');
    header += name + '\0' + '\0';
    std::string out = "\x60\xEA";
    Put(out, static_cast<std::uint32_t>(header.size()), 2);
    out += header;
    Put(out, ArjCrc(header), 4);
    Put(out, 0, 2);   // no extended header
    return out;
}

// An ARJ volume holding these names, each with three bytes of data that
// say they unpack to `originalBytes`; one that continues says so in the
// archive's own header.
inline std::string Arj(const std::vector<std::string>& names, bool continues = false,
                       std::uint32_t originalBytes = 3) {
    std::string out = ArjHeader("BOARD.ARJ", 0, continues ? kArjSetContinues : 0);
    for (const std::string& name : names) out += ArjHeader(name, 3, 0, originalBytes) + "abc";
    return out + "\x60\xEA" + std::string(2, '\0');
}

// A volume of an ARJ set by its name on disk, and whether it says the set
// goes on in the next one.
struct ArjVolume {
    const char* name;
    bool continues;
};

}  // namespace CraftedArchives
