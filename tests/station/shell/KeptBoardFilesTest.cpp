// The files of an older board carried into the board unpacked over it: the
// board data, part frame files and layer folders left behind whatever the
// case of their names, the archive's own entries winning over the old
// board's in any case, links kept as links and files with their times, every
// name carried as it is on disk at any depth.
#include "station/shell/KeptBoardFiles.h"
#include "platform/testing/TestEnvironment.h"
#include "support/BoardFixture.h"
#include "support/HostileFolders.h"
#include "tests/station/support/FilesBelow.h"
#include "tests/support/NativeFile.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using BoardFixture::WriteNativeFile;
using StationTest::FilesBelow;

class KeptBoardFiles : public ::testing::Test {
protected:
    std::string old_ = Platform::Testing::TestFolder() + "/old";
    std::string fresh_ = Platform::Testing::TestFolder() + "/fresh";
};

TEST_F(KeptBoardFiles, BoardDataIsKnownByItsNameInAnyCase) {
    WriteNativeFile(fresh_ + "/LayerName.QRN", "TOP\r\n");
    WriteNativeFile(fresh_ + "/report.txt", "the archive's");
    const std::map<std::string, std::string> old = {
        {"layername.qrn", "top\r\nextra\r\nreadme\r\n"},   // names its layers in lower case
        {"APSW.QRN", "old points"},
        {"partsw.qrn", "old parts"},
        {"PANEL_DATA.INI", "old panels"},
        {"layerin1.ini", "old input list"},
        {"Extra/LAYERW.DAT", "a listed layer's tester file"},
        {"Silk/qrnw.qzl", "a layer image: its folder is a layer"},
        {"OldSilk/Qrn.Qzl", "an old layer image, which the layer dialog adopts: a layer too"},
        {"framename.net", "the old board's part frame names"},
        {"PARTSFRAMEW.QRN", "the old board's part frames"},
        {"REPORT.TXT", "the old board's"},
        {"KeyInNoteData.dat", "notes"},
        {"NOTES/qrnw.qzl.txt", "no layer image"},
        {"ReadMe", "a file, though the list names a layer so"},
    };
    for (const auto& [path, bytes] : old) WriteNativeFile(old_ + "/" + path, bytes);

    std::string failed;
    ASSERT_TRUE(CopyKeptBoardFiles(old_, fresh_, failed)) << failed;

    const std::map<std::string, std::string> expected = {{"LayerName.QRN", "TOP\r\n"},
                                                         {"report.txt", "the archive's"},
                                                         {"KeyInNoteData.dat", "notes"},
                                                         {"NOTES/qrnw.qzl.txt", "no layer image"},
                                                         {"ReadMe", "a file, though the list names a layer so"}};
    EXPECT_EQ(FilesBelow(fresh_), expected);
    EXPECT_EQ(FilesBelow(old_).size(), old.size()) << "the old board is not changed";
}

TEST_F(KeptBoardFiles, LinksStayLinksAndFilesKeepTheirTimes) {
    const std::string outside = Platform::Testing::TestFolder() + "/outside.txt";
    WriteNativeFile(outside, "not the board's");
    WriteNativeFile(old_ + "/TESTER/OUT.TXT", "tester output");
    const auto written = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
    fs::last_write_time(old_ + "/TESTER/OUT.TXT", written);
    fs::create_symlink(outside, old_ + "/TESTER/LINK");
    fs::create_symlink("TESTER", old_ + "/SHORTCUT");
    fs::create_directories(fresh_);

    std::string failed;
    ASSERT_TRUE(CopyKeptBoardFiles(old_, fresh_, failed)) << failed;

    EXPECT_EQ(ReadNative(fresh_ + "/TESTER/OUT.TXT"), "tester output");
    EXPECT_EQ(fs::last_write_time(fresh_ + "/TESTER/OUT.TXT"), written);
    ASSERT_TRUE(fs::is_symlink(fresh_ + "/TESTER/LINK"));
    EXPECT_EQ(fs::read_symlink(fresh_ + "/TESTER/LINK"), outside);
    ASSERT_TRUE(fs::is_symlink(fresh_ + "/SHORTCUT"));
    EXPECT_EQ(fs::read_symlink(fresh_ + "/SHORTCUT"), "TESTER");
}

// However a Windows path would read a name ("..\\OTHER", a name the code
// page cannot hold) and however deep it lies, the copy is of that entry.
TEST_F(KeptBoardFiles, EveryNameIsCarriedAsItIsOnDiskAtAnyDepth) {
    for (const HostileFolders::Name& hostile : HostileFolders::kNames)
        WriteNativeFile(old_ + "/" + hostile.name + "/inner.txt", hostile.why);
    HostileFolders::WriteNamesOutsideTheCodePage(old_ + "/MANY", 20);
    const std::string deep = "a-folder-of-the-tree";
    HostileFolders::WriteDeepTree(old_ + "/DEEP", 300, deep);
    fs::create_directories(fresh_);

    std::string failed;
    ASSERT_TRUE(CopyKeptBoardFiles(old_, fresh_, failed)) << failed;

    for (const HostileFolders::Name& hostile : HostileFolders::kNames)
        EXPECT_EQ(ReadNative(fresh_ + "/" + hostile.name + "/inner.txt"), hostile.why) << hostile.name;
    EXPECT_EQ(FilesBelow(fresh_ + "/MANY"), FilesBelow(old_ + "/MANY"));
    EXPECT_EQ(HostileFolders::DeepTreeLevels(fresh_ + "/DEEP", deep), 300);
}

}  // namespace
