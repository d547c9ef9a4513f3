// The names a board archive would write, read from its headers before any
// archiver runs: cabinets and ARJ volumes crafted here, the names that stay
// inside their folder, archives whose counts or offsets reach beyond their
// bytes, and files that hold more than the one cabinet that was read. The
// check of whole files: ARJ sets followed volume by volume, what the entries
// declare they unpack to held to the room the extraction has.
#include "platform/system/files/Files.h"
#include "platform/system/files/Paths.h"
#include "platform/testing/TestEnvironment.h"
#include "station/shell/ArchiveCheck.h"
#include "station/shell/ArchiveEntries.h"
#include "support/BoardFixture.h"
#include "tests/station/support/CraftedArchives.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using ArchiveEntries::ReadArjNames;
using ArchiveEntries::ReadCabinetNames;
using ArchiveEntries::StaysInside;
using CraftedArchives::Arj;
using CraftedArchives::ArjHeader;
using CraftedArchives::Cabinet;

std::string FileOf(const std::string& bytes) {
    const std::string path = Platform::Testing::TestFolder() + "/archive";
    BoardFixture::WriteNativeFile(path, bytes);
    return path;
}

std::optional<std::vector<std::string>> CabinetNames(const std::string& bytes) {
    Platform::File file;
    if (!file.OpenNative(FileOf(bytes), Platform::File::Access::Read)) return std::nullopt;
    std::vector<std::string> names;
    const bool read = ReadCabinetNames(file, [&names](const std::string& name, std::uint64_t) {
        names.push_back(name);
        return true;
    });
    if (!read) return std::nullopt;
    return names;
}

std::optional<std::vector<std::string>> ArjNames(const std::string& bytes, bool* continues = nullptr) {
    Platform::File file;
    if (!file.OpenNative(FileOf(bytes), Platform::File::Access::Read)) return std::nullopt;
    std::vector<std::string> names;
    bool more = false;
    const bool read = ReadArjNames(
        file,
        [&names](const std::string& name, std::uint64_t) {
            names.push_back(name);
            return true;
        },
        more);
    if (continues) *continues = more;
    if (!read) return std::nullopt;
    return names;
}

TEST(ArchiveEntries, CabinetAndArjNamesAreReadFromTheirRecords) {
    const std::vector<std::string> names = {"B7\\ApsW.QRN", "B7\\TOP\\QRNW.QZL"};
    EXPECT_EQ(CabinetNames(Cabinet(names)), names);
    bool continues = true;
    EXPECT_EQ(ArjNames(Arj({"MERVEL/PCB/B7/ApsW.QRN", "B7.CAB"}), &continues),
              (std::vector<std::string>{"MERVEL/PCB/B7/ApsW.QRN", "B7.CAB"}));
    EXPECT_FALSE(continues);
    EXPECT_EQ(ArjNames(Arj({})), std::vector<std::string>{});
    EXPECT_TRUE(ArjNames(Arj({"B7/A"}, true), &continues));
    EXPECT_TRUE(continues) << "the volume says the set goes on";
}

TEST(ArchiveEntries, AnArchiveWhoseRecordsReachBeyondItsBytesIsNoArchive) {
    const std::string cabinet = Cabinet({"B7\\ApsW.QRN"});
    std::string moreFiles = cabinet;
    moreFiles[28] = 2;   // two files announced, one there
    std::string farFiles = cabinet;
    farFiles[16] = static_cast<char>(0xFF);
    const std::string arj = Arj({"B7/ApsW.QRN"});
    const std::string longData = ArjHeader("BOARD.ARJ", 0) + ArjHeader("B7/ApsW.QRN", 0x7F000003) + "abc";
    const std::string cases[] = {moreFiles, farFiles, cabinet.substr(0, 40), "MSCF"};
    for (const std::string& bytes : cases) EXPECT_FALSE(CabinetNames(bytes));
    for (const std::string& bytes : {longData, arj.substr(0, arj.size() - 4), std::string("\x60\xEA")})
        EXPECT_FALSE(ArjNames(bytes));
    EXPECT_FALSE(ArjNames(cabinet));
    EXPECT_FALSE(CabinetNames(arj));
}

// The cabinet extractor reads every cabinet it finds in the file, and the
// neighbours a cabinet of a set names; a header it would not read makes it
// search on inside the file.
TEST(ArchiveEntries, OnlyACabinetThatStandsAloneAndFillsItsFileIsRead) {
    const std::string clean = Cabinet({"B7\\TOP\\QRNW.QZL"});
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string spanning = clean;
    spanning[30] = 0x02;   // a next cabinet of the set
    std::string previous = clean;
    previous[30] = 0x01;
    std::string noFolder = clean;
    noFolder[26] = 0;
    std::string beyondFolders = clean;
    beyondFolders[36 + 8 + 8] = 1;   // the file's folder index, of one folder
    const Case cases[] = {
        {"a second cabinet after the first", clean + Cabinet({"OTHER\\TOP\\QRNW.QZL"})},
        {"bytes after the cabinet's end", clean + "x"},
        {"a cabinet longer than its file", Cabinet({"B7\\TOP\\QRNW.QZL"}, 1)},
        {"a cabinet of a spanning set", spanning},
        {"a cabinet continued from another", previous},
        {"no folder", noFolder},
        {"a file of a folder the cabinet does not have", beyondFolders},
        {"a name longer than the extractor reads", Cabinet({"B7\\" + std::string(253, 'N')})},
        {"an empty name", Cabinet({"B7\\A", ""})},
    };
    ASSERT_TRUE(CabinetNames(clean));
    EXPECT_TRUE(CabinetNames(Cabinet({"B7\\" + std::string(252, 'N')}))) << "255 bytes is the longest name";
    for (const Case& c : cases) EXPECT_FALSE(CabinetNames(c.bytes)) << c.what;
}

// The ARJ archiver overruns its buffers on longer names, or writes them cut:
// a name the check never saw.
TEST(ArchiveEntries, ArjNamesOver255BytesAreRefused) {
    EXPECT_TRUE(ArjNames(Arj({"B7/A", "B7/" + std::string(252, 'N')}))) << "255 bytes is the longest name";
    const struct {
        const char* what;
        std::string name;
    } cases[] = {
        {"256 bytes", "B7/" + std::string(253, 'N')},
        {"496 bytes in one part", std::string(496, 'N')},
        {"614 bytes in three parts", std::string(204, 'A') + "/" + std::string(204, 'B') + "/" + std::string(204, 'C')},
    };
    for (const auto& c : cases) EXPECT_FALSE(ArjNames(Arj({"B7/A", c.name}))) << c.what;
}

TEST(ArchiveEntries, AnArjHeaderWhoseCrcFailsRefusesTheVolume) {
    const std::string arj = Arj({"B7/ApsW.QRN"});
    std::string renamed = arj;
    const std::size_t at = renamed.find("B7/ApsW.QRN");
    ASSERT_NE(at, std::string::npos);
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
    for (const Case& c : cases) EXPECT_EQ(StaysInside(c.name), c.inside) << c.name;
}

AnsiString Windows(const std::string& native) { return Platform::WindowsPath(native); }

// The ARJ check with the room of a board archive, for the checks of names.
bool ArjSetPasses(const AnsiString& archive) {
    std::uint64_t room = std::uint64_t{1} << 30;
    return ArchiveCheck::ArjSetStaysInside(archive, room);
}

// What each entry declares it unpacks to is taken from the room, over every
// entry and every volume of a set; an archive that declares more than the
// room is refused, whatever each entry declares alone. The archiver of a
// cabinet declaring 1.9 GB filled the temporary folder.
TEST(ArchiveCheck, AnArchiveThatDeclaresMoreThanItsRoomIsRefused) {
    const std::string folder = Platform::Testing::TestFolder() + "/room";
    const std::string cabinet = folder + "/TWO.CAB";
    BoardFixture::WriteNativeFile(cabinet, Cabinet({"TWO\\A", "TWO\\B"}, 0, 550));
    BoardFixture::WriteNativeFile(folder + "/SET.ARJ", Arj({"SET/A"}, true, 600));
    BoardFixture::WriteNativeFile(folder + "/SET.A01", Arj({"SET/B"}, false, 500));
    struct Case {
        const char* what;
        std::string archive;
        std::uint64_t room;
        bool passes;
    };
    const Case cases[] = {
        {"a cabinet that fills its room", cabinet, 1100, true},
        {"a cabinet a byte over", cabinet, 1099, false},
        {"an ARJ set that fills its room", folder + "/SET.ARJ", 1100, true},
        {"an ARJ set a byte over, in its second volume", folder + "/SET.ARJ", 1099, false},
    };
    for (const Case& c : cases) {
        std::uint64_t room = c.room;
        const bool passes = c.archive.ends_with(".CAB") ? ArchiveCheck::CabinetStaysInside(Windows(c.archive), room)
                                                        : ArchiveCheck::ArjSetStaysInside(Windows(c.archive), room);
        EXPECT_EQ(passes, c.passes) << c.what;
        if (c.passes) EXPECT_EQ(room, 0u) << c.what;
    }
}

// The ARJ archiver goes on from volume to volume while each says the set
// goes on: past X.A99 to X.100.
TEST(ArchiveCheck, AnArjSetIsFollowedToEveryVolumeTheArchiverReads) {
    const std::string folder = Platform::Testing::TestFolder() + "/set";
    const auto volume = [&folder](const std::string& ext) { return folder + "/LONG" + ext; };
    BoardFixture::WriteNativeFile(volume(".ARJ"), Arj({"LONG/A"}, true));
    for (int i = 1; i <= 99; ++i) {
        char ext[8];
        std::snprintf(ext, sizeof ext, ".A%02d", i);
        BoardFixture::WriteNativeFile(volume(ext), Arj({"LONG/A"}, true));
    }
    EXPECT_FALSE(ArjSetPasses(Windows(volume(".ARJ")))) << "X.100 is missing";
    BoardFixture::WriteNativeFile(volume(".100"), Arj({"LONG/B"}));
    EXPECT_TRUE(ArjSetPasses(Windows(volume(".ARJ"))));
    EXPECT_TRUE(ArjSetPasses(Windows(volume(".A01")))) << "the set starts at X.ARJ";
    BoardFixture::WriteNativeFile(volume(".100"), Arj({"../x"}));
    EXPECT_FALSE(ArjSetPasses(Windows(volume(".ARJ"))));
    EXPECT_FALSE(ArjSetPasses(Windows(volume(".A01"))));
}

// The archiver opens the volumes after the first by the names it derives
// from the first one's name on disk; the check reads the very same files and
// refuses a set whose names are on disk in two letter cases, or a volume
// only in a case the archiver would not open.
TEST(ArchiveCheck, AnArjSetIsReadByTheNamesTheArchiverOpens) {
    struct Case {
        const char* what;
        const char* chosen;
        std::vector<CraftedArchives::ArjVolume> volumes;
        bool passes;
    };
    const Case cases[] = {
        {"all in lower case", "set.arj", {{"set.arj", true}, {"set.a01", false}}, true},
        {"chosen in upper case, on disk in lower", "SET.ARJ", {{"set.arj", true}, {"set.a01", false}}, true},
        {"the volumes take the case of the extension's first letter", "Set.ArJ",
         {{"Set.ArJ", true}, {"Set.A01", false}}, true},
        {"the first volume chosen in another case, its archive beside it", "set.a01",
         {{"SET.ARJ", true}, {"SET.A01", false}}, true},
        {"a volume in two cases", "set.arj", {{"set.arj", true}, {"set.a01", false}, {"SET.A01", false}}, false},
        {"the archive in two cases", "set.arj", {{"set.arj", false}, {"SET.ARJ", false}}, false},
        {"a volume only in a case the archiver does not open", "set.arj", {{"set.arj", false}, {"SET.A01", false}},
         false},
        {"the first volume chosen, its archive beside it in two cases", "set.a01",
         {{"set.a01", false}, {"set.arj", true}, {"SET.ARJ", true}}, false},
        {"the first volume in two cases, no archive beside it", "set.a01", {{"set.a01", false}, {"SET.A01", false}},
         false},
    };
    int made = 0;
    for (const Case& c : cases) {
        const std::string folder = Platform::Testing::TestFolder() + "/case-" + std::to_string(made++);
        for (const CraftedArchives::ArjVolume& volume : c.volumes)
            BoardFixture::WriteNativeFile(folder + "/" + volume.name, Arj({"SET/A"}, volume.continues));
        EXPECT_EQ(ArjSetPasses(Windows(folder + "/" + c.chosen)), c.passes) << c.what;
    }
}

}  // namespace
