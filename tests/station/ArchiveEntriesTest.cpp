// The names a board archive would write, read before any archiver runs:
// cabinets and ARJ volumes crafted here, the names that stay inside their
// folder, and archives whose counts or offsets reach beyond their bytes.
#include "station/shell/ArchiveEntries.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ArchiveEntries;

// `width` little-endian bytes of the value (zeros past its fourth byte).
void Put(std::string& out, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>(i < 8 ? (value >> (8 * i)) & 0xFF : 0);
}

// A cabinet of one folder and these file names (no data: only the records
// are read).
std::string Cabinet(const std::vector<std::string>& names) {
    constexpr std::uint32_t kFirstFile = 36 + 8;
    std::string records;
    for (const std::string& name : names) {
        Put(records, 1, 4);   // size
        Put(records, 0, 4);   // offset in the folder
        Put(records, 0, 2);   // folder
        Put(records, 0, 6);   // date, time, attributes
        records += name + '\0';
    }
    std::string out = "MSCF";
    Put(out, 0, 4);
    Put(out, kFirstFile + static_cast<std::uint32_t>(records.size()), 4);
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

// One ARJ header: mark, size, the 30 fixed bytes with the compressed size,
// the name and an empty comment, a CRC (not checked here), no extended header.
std::string ArjHeader(const std::string& name, std::uint32_t compressed) {
    std::string header;
    header += static_cast<char>(30);
    header += std::string(11, '\0');
    Put(header, compressed, 4);
    header += std::string(14, '\0');
    header += name + '\0' + '\0';
    std::string out = "\x60\xEA";
    Put(out, static_cast<std::uint32_t>(header.size()), 2);
    out += header;
    Put(out, 0, 4);   // CRC
    Put(out, 0, 2);   // no extended header
    return out;
}

std::string Arj(const std::vector<std::string>& names) {
    std::string out = ArjHeader("BOARD.ARJ", 0);
    for (const std::string& name : names) out += ArjHeader(name, 3) + "abc";
    return out + "\x60\xEA" + std::string(2, '\0');
}

TEST(ArchiveEntries, CabinetAndArjNamesAreReadFromTheirRecords) {
    const std::vector<std::string> names = {"B7\\ApsW.QRN", "B7\\TOP\\QRNW.QZL"};
    EXPECT_EQ(CabinetNames(Cabinet(names)), names);
    EXPECT_EQ(ArjNames(Arj({"MERVEL/PCB/B7/ApsW.QRN", "B7.CAB"})),
              (std::vector<std::string>{"MERVEL/PCB/B7/ApsW.QRN", "B7.CAB"}));
    EXPECT_EQ(ArjNames(Arj({})), std::vector<std::string>{});
}

TEST(ArchiveEntries, AnArchiveWhoseRecordsReachBeyondItsBytesIsNoArchive) {
    const std::string cabinet = Cabinet({"B7\\ApsW.QRN"});
    std::string moreFiles = cabinet;
    moreFiles[28] = 2;   // two files announced, one there
    std::string farFiles = cabinet;
    farFiles[16] = static_cast<char>(0xFF);
    const std::string arj = Arj({"B7/ApsW.QRN"});
    std::string longData = arj;
    longData[ArjHeader("BOARD.ARJ", 0).size() + 4 + 12] = static_cast<char>(0x7F);   // compressed size
    const std::string cases[] = {moreFiles, farFiles, cabinet.substr(0, 40), "MSCF"};
    for (const std::string& bytes : cases) EXPECT_FALSE(CabinetNames(bytes));
    for (const std::string& bytes : {longData, arj.substr(0, arj.size() - 4), std::string("\x60\xEA")})
        EXPECT_FALSE(ArjNames(bytes));
    EXPECT_FALSE(ArjNames(cabinet));
    EXPECT_FALSE(CabinetNames(arj));
}

TEST(ArchiveEntries, OnlyNamesThatStayInsideTheirFolderPass) {
    struct Case {
        const char* name;
        bool inside;
    };
    const Case cases[] = {
        {"B7\\ApsW.QRN", true},      {"MERVEL/PCB/B7/x", true}, {"a..b", true},
        {"..\\x", false},            {"\\tmp\\x", false},       {"/tmp/x", false},
        {"../x", false},             {"B7/../../x", false},     {"C:x", false},
        {"B7\\\x01name", false},     {"", false},               {"B7\\..", false},
    };
    for (const Case& c : cases) EXPECT_EQ(StaysInside(c.name), c.inside) << c.name;
}

}  // namespace
