// An unpacked board put in place of the data folder's board of its name:
// whole, also over a board that cannot be written and across file systems;
// the old board's own files carried into it; a move or a copy that fails
// half-way leaves the data folder as it was. Only the folder given is set
// aside and removed, by the names on disk of what it holds: no other board,
// whatever the names inside it or the case of its own; the staging folders
// of a replace stopped half-way go at the next one.
#include "station/shell/BoardFolderReplace.h"
#include "platform/system/PrivateTempFile.h"
#include "platform/testing/TestEnvironment.h"
#include "support/BoardFixture.h"
#include "support/HostileFolders.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/station/support/FilesBelow.h"
#include "tests/support/NativeFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using BoardFixture::WriteNativeFile;
using StationTest::FilesBelow;

const std::map<std::string, std::string> kNewBoard = {{"B7/LayerName.QRN", "TOP\r\n"},
                                                      {"B7/TOP/QRNW.QZL", std::string(4096, 'n')}};
const std::map<std::string, std::string> kOldBoard = {{"B7/LayerName.QRN", "TOP\r\nEXTRA\r\n"},
                                                      {"B7/EXTRA/QRNW.QZL", "old extra"},
                                                      {"B7/TOP/QRNW.QZL", "old top"}};

void Write(const std::string& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [path, bytes] : files) WriteNativeFile(folder + "/" + path, bytes);
}

// A folder on another file system than the test's, for a move that has to
// copy; empty when there is none.
std::string OtherFileSystem() {
    struct stat here {}, there {};
    const std::string shm = "/dev/shm";
    if (::stat(Platform::Testing::TestFolder().c_str(), &here) != 0 || ::stat(shm.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev)
        return "";
    return shm;
}

class BoardFolderReplace : public ::testing::Test {
protected:
    std::string data_ = Platform::Testing::TestFolder() + "/data";
    std::string staging_ = Platform::Testing::TestFolder() + "/staging";
};

TEST_F(BoardFolderReplace, TheOldBoardGoesWholeEvenWhenItCannotBeWritten) {
    Write(staging_, kNewBoard);
    Write(data_, kOldBoard);
    WriteNativeFile(data_ + "/B8/TOP/QRNW.QZL", "another board");
    for (const char* path : {"B7/TOP/QRNW.QZL", "B7/TOP", "B7"})
        fs::permissions(data_ + "/" + path, fs::perms::owner_read | fs::perms::owner_exec);
    std::string failed;
    ASSERT_TRUE(ReplaceBoardFolder(staging_ + "/B7", data_, "B7", failed)) << failed;
    std::map<std::string, std::string> expected = kNewBoard;
    expected["B8/TOP/QRNW.QZL"] = "another board";
    EXPECT_EQ(FilesBelow(data_), expected);
}

TEST_F(BoardFolderReplace, ACopyFromAnotherFileSystemThatFailsLeavesTheDataFolderAsItWas) {
    const std::string other = OtherFileSystem();
    if (other.empty()) GTEST_SKIP() << "no second file system";
    const Platform::PrivateTempFolder far(other, "wq-replace-test-");
    ASSERT_FALSE(far.Path().empty());
    Write(far.Path(), kNewBoard);
    Write(data_, kOldBoard);
    {
        FileSizeLimit limit(1024);   // the new layer file is larger
        ASSERT_TRUE(limit.Set());
        std::string failed;
        EXPECT_FALSE(ReplaceBoardFolder(far.Path() + "/B7", data_, "B7", failed));
        EXPECT_EQ(failed, data_ + "/B7");
    }
    EXPECT_EQ(FilesBelow(data_), kOldBoard) << "no half board, nothing hidden left";

    std::string failed;
    ASSERT_TRUE(ReplaceBoardFolder(far.Path() + "/B7", data_, "B7", failed)) << failed;
    EXPECT_EQ(FilesBelow(data_), kNewBoard);
}

TEST_F(BoardFolderReplace, TheOldBoardsOwnFilesAreCarriedIntoTheNewOne) {
    Write(staging_, kNewBoard);
    Write(data_, kOldBoard);
    WriteNativeFile(data_ + "/B7/KeyInNoteData.dat", "notes");
    std::string failed;
    ASSERT_TRUE(ReplaceBoardFolder(staging_ + "/B7", data_, "B7", failed)) << failed;
    std::map<std::string, std::string> expected = kNewBoard;
    expected["B7/KeyInNoteData.dat"] = "notes";
    EXPECT_EQ(FilesBelow(data_), expected);
}

// A pipe holds no file to carry: the copy stops there, and neither the
// half-made board nor anything set aside is left.
TEST_F(BoardFolderReplace, AFileThatCannotBeCarriedLeavesTheDataFolderAsItWas) {
    Write(staging_, kNewBoard);
    Write(data_, kOldBoard);
    WriteNativeFile(data_ + "/B7/KeyInNoteData.dat", "notes");
    const std::string pipe = data_ + "/B7/TESTER/PIPE";
    fs::create_directories(data_ + "/B7/TESTER");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string failed;
    EXPECT_FALSE(ReplaceBoardFolder(staging_ + "/B7", data_, "B7", failed));
    EXPECT_EQ(failed, pipe);
    fs::remove(pipe);
    std::map<std::string, std::string> expected = kOldBoard;
    expected["B7/KeyInNoteData.dat"] = "notes";
    EXPECT_EQ(FilesBelow(data_), expected);
    EXPECT_EQ(std::distance(fs::directory_iterator(data_), fs::directory_iterator()), 1) << "B7 alone";
}

// Set aside under a hidden name of the data folder, "..\\OTHER" read as a
// Windows path was the board OTHER, and "..\\..\\outside" a folder beside
// the data folder: both went whole. The names are the technician's own
// files, carried as they are.
TEST_F(BoardFolderReplace, NoNameInTheOldBoardReachesOutsideIt) {
    Write(staging_, kNewBoard);
    Write(data_, kOldBoard);
    std::map<std::string, std::string> expected = kNewBoard;
    for (const HostileFolders::Name& hostile : HostileFolders::kNames) {
        WriteNativeFile(data_ + "/B7/" + hostile.name + "/inner.txt", hostile.why);
        expected[std::string("B7/") + hostile.name + "/inner.txt"] = hostile.why;
    }
    fs::create_directory_symlink(Platform::Testing::TestFolder() + "/outside", data_ + "/B7/link to outside");
    WriteNativeFile(data_ + "/OTHER/TOP/QRNW.QZL", "another board");
    expected["OTHER/TOP/QRNW.QZL"] = "another board";
    const std::string outside = Platform::Testing::TestFolder() + "/outside/keep.txt";
    WriteNativeFile(outside, "beside the data folder");

    std::string failed;
    ASSERT_TRUE(ReplaceBoardFolder(staging_ + "/B7", data_, "B7", failed)) << failed;

    EXPECT_EQ(ReadNative(outside), "beside the data folder");
    EXPECT_TRUE(fs::is_symlink(data_ + "/B7/link to outside"));
    fs::remove(data_ + "/B7/link to outside");
    EXPECT_EQ(FilesBelow(data_), expected);
}

// B7 and b7 are two boards on Linux: given either, the replace touches
// neither, and the new board stays where it was.
TEST_F(BoardFolderReplace, AnotherFolderOfTheNameInAnotherCaseStopsTheReplace) {
    Write(staging_, kNewBoard);
    Write(data_, kOldBoard);
    WriteNativeFile(data_ + "/b7/KeyInNoteData.dat", "the notes of another board");
    const std::map<std::string, std::string> before = FilesBelow(data_);
    for (const char* given : {"B7", "b7", ""}) {
        SCOPED_TRACE(given);
        std::string failed;
        EXPECT_FALSE(ReplaceBoardFolder(staging_ + "/B7", data_, given, failed));
        EXPECT_EQ(failed, data_ + (std::string(given) == "B7" ? "/b7" : "/B7"));
        EXPECT_EQ(FilesBelow(data_), before);
        EXPECT_EQ(FilesBelow(staging_), kNewBoard);
    }
}

// A replace stopped half-way leaves its hidden folders; the next one removes
// them, and nothing else whose name only starts the same way.
TEST_F(BoardFolderReplace, StagingFoldersLeftByAStoppedReplaceGoAtTheNext) {
    Write(staging_, kNewBoard);
    WriteNativeFile(data_ + "/.wq-unpacked-Ab12Cd/B7/TOP/QRNW.QZL", "a half-moved board");
    WriteNativeFile(data_ + "/.wq-replaced-9xY0zq/KeyInNoteData.dat", "a board set aside");
    fs::permissions(data_ + "/.wq-replaced-9xY0zq", fs::perms::owner_read | fs::perms::owner_exec);
    HostileFolders::WriteDeepTree(data_ + "/.wq-replaced-deep01", 300, "a-folder-of-the-tree");
    WriteNativeFile(data_ + "/.wq-replaced-mine/keep.txt", "not a staging folder");
    WriteNativeFile(Platform::Testing::TestFolder() + "/outside/keep.txt", "beside the data folder");
    fs::create_directory_symlink(Platform::Testing::TestFolder() + "/outside", data_ + "/.wq-replaced-Link99");

    std::string failed;
    ASSERT_TRUE(ReplaceBoardFolder(staging_ + "/B7", data_, "", failed)) << failed;

    std::map<std::string, std::string> expected = kNewBoard;
    expected[".wq-replaced-mine/keep.txt"] = "not a staging folder";
    EXPECT_EQ(FilesBelow(data_), expected);
    EXPECT_TRUE(fs::is_symlink(data_ + "/.wq-replaced-Link99")) << "a link is no staging folder";
    EXPECT_EQ(ReadNative(Platform::Testing::TestFolder() + "/outside/keep.txt"), "beside the data folder");
}

}  // namespace
