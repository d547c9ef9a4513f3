// The names a board archive would write, read before any archiver runs:
// cabinets and ARJ volumes crafted here, the names that stay inside their
// folder, and archives whose counts or offsets reach beyond their bytes.
#include "station/shell/ArchiveEntries.h"
#include "tests/station/support/CraftedArchives.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ArchiveEntries;
using namespace CraftedArchives;

// A list that was read compares equal to a vector, while a refusal tests false. An ARJ volume
// without entries therefore yields an empty list and not a refusal.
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
    // In a cabinet header the 16-bit file count starts at offset 28, low byte first.
    moreFiles[28] = 2;   // two files announced, one there
    std::string farFiles = cabinet;
    // The offset of the first file record starts at 16, so its low byte now reads 255.
    farFiles[16] = static_cast<char>(0xFF);
    const std::string arj = Arj({"B7/ApsW.QRN"});
    // The second header announces 0x7F000003 data bytes and three follow. The low 16 bits are 3 as
    // well, so a length cut to a word would wrongly fit.
    const std::string longData = ArjHeader("BOARD.ARJ", 0) + ArjHeader("B7/ApsW.QRN", 0x7F000003) + "abc";
    // Forty bytes hold the fixed 36-byte header but only half of the 8-byte folder record after
    // it.
    const std::string cases[] = {moreFiles, farFiles, cabinet.substr(0, 40), "MSCF"};
    for (const std::string& bytes : cases) EXPECT_FALSE(CabinetNames(bytes));
    for (const std::string& bytes : {longData, arj.substr(0, arj.size() - 4), std::string("\x60\xEA")})
        EXPECT_FALSE(ArjNames(bytes));
    EXPECT_FALSE(ArjNames(cabinet));
    EXPECT_FALSE(CabinetNames(arj));
}

TEST(ArchiveEntries, AnArjHeaderWhoseCrcFailsRefusesTheVolume) {
    const std::string arj = Arj({"B7/ApsW.QRN"});
    std::string renamed = arj;
    const std::size_t at = renamed.find("B7/ApsW.QRN");
    ASSERT_NE(at, std::string::npos);
    // Five characters replace five, giving "../..sW.QRN", so every length and offset still holds
    // and only the CRC can tell.
    renamed.replace(at, 5, "../..");   // the name changed, its CRC not
    EXPECT_TRUE(ArjNames(arj));
    EXPECT_FALSE(ArjNames(renamed));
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
    // Two dots count only as a whole component: "a..b" passes, while "B7\.." is refused although
    // it climbs no higher than the folder itself.
    for (const Case& c : cases) EXPECT_EQ(StaysInside(c.name), c.inside) << c.name;
}

}  // namespace
