// Deleting a folder tree: every entry goes, by the name it has on disk,
// whatever a Windows path would make of that name and however deep it lies;
// links are unlinked and their targets stay, and roots are refused.
#include "platform/system/folders/FolderTree.h"
#include "platform/system/files/Paths.h"
#include "platform/testing/TestEnvironment.h"
#include "support/HostileFolders.h"
#include "tests/platform/TestDrives.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST(FolderTree, DeletesSeveralHundredEntriesAndLeavesALinkedFolderAlone) {
    const fs::path job = Platform::NativePath("C:\\MERVEL\\PCB\\JOB1");
    for (int i = 0; i < 300; ++i) Touch(job / ("f" + std::to_string(i)));
    for (int i = 0; i < 40; ++i) Touch(job / ("L" + std::to_string(i)) / "QRNW.QZL");
    Touch(job / "ro" / "locked.txt");
    ::chmod((job / "ro" / "locked.txt").c_str(), 0444);
    ::chmod((job / "ro").c_str(), 0555);
    const fs::path outside = fs::path(Platform::Testing::TestFolder()) / "outside";
    Touch(outside / "keep.txt");
    fs::create_directory_symlink(outside, job / "L7" / "linked");
    fs::create_symlink(outside / "keep.txt", job / "filelink");
    fs::create_symlink(outside / "gone", job / "dangling");

    EXPECT_TRUE(Platform::DeleteFolderTree("C:\\MERVEL\\PCB\\job1"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(job)));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(fs::exists(Platform::NativePath("C:\\MERVEL\\PCB")));
    // Gone already: nothing to do.
    EXPECT_TRUE(Platform::DeleteFolderTree("C:\\MERVEL\\PCB\\JOB1"));
}

// Each name lies in the board as a folder with a file in it: read as a
// Windows path, "..\OTHER" was the board beside it, "..\..\outside" a
// folder beside the data folder, and "x " (trimmed) or a name the code page
// cannot hold named nothing at all, so the board stayed.
TEST(FolderTree, EveryNameIsDeletedWhereItLiesAndNothingOutsideTheFolder) {
    const fs::path data = Platform::NativePath("C:\\DATA");
    const fs::path board = data / "BOARD";
    for (const HostileFolders::Name& hostile : HostileFolders::kNames) Touch(board / hostile.name / "inner.txt");
    HostileFolders::WriteNamesOutsideTheCodePage((board / "MANY").string(), 50);
    const fs::path outside = Platform::NativePath("C:\\outside");
    const std::vector<fs::path> kept = {data / "OTHER" / "keep.txt", outside / "keep.txt"};
    for (const fs::path& file : kept) Touch(file);
    fs::create_directory_symlink(outside, board / "link to outside");

    EXPECT_TRUE(Platform::DeleteFolderTree("C:\\DATA\\BOARD"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(board)));
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

// A path of the deepest folder would be longer than the system takes.
TEST(FolderTree, ATreeDeeperThanAPathCanBeLongIsDeleted) {
    const std::string name = "a-folder-of-the-tree";
    const std::string deep = Platform::NativePath("C:\\DEEP");
    HostileFolders::WriteDeepTree(deep, 300, name);
    ASSERT_EQ(HostileFolders::DeepTreeLevels(deep, name), 300);
    EXPECT_TRUE(Platform::DeleteFolderTree("C:\\DEEP"));
    EXPECT_FALSE(fs::exists(deep));
}

TEST(FolderTree, AFolderGivenAsALinkIsUnlinked) {
    const fs::path outside = fs::path(Platform::Testing::TestFolder()) / "outside";
    Touch(outside / "keep.txt");
    fs::create_directories(Platform::NativePath("C:\\DATA"));
    fs::create_directory_symlink(outside, Platform::NativePath("C:\\DATA") + "/Linked");
    EXPECT_TRUE(Platform::DeleteFolderTree("C:\\DATA\\Linked"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Platform::NativePath("C:\\DATA") + "/Linked")));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST(FolderTree, APassLimitLeavesTheRestForTheNextPass) {
    const fs::path full = Platform::NativePath("C:\\FULL");
    for (int i = 0; i < 30; ++i) Touch(full / ("f" + std::to_string(i)));
    // Ten entries per pass, "." and ".." among them.
    EXPECT_FALSE(Platform::DeleteFolderTree("C:\\FULL", 10));
    EXPECT_EQ(std::distance(fs::directory_iterator(full), {}), 30 - 8);
    EXPECT_TRUE(Platform::DeleteFolderTree("C:\\FULL"));
}

TEST(FolderTree, RootsAreRefused) {
    Touch(Platform::NativePath("C:\\KEEP\\a.txt"));
    fs::create_directories(Platform::NativePath("D:\\"));
    for (const char* root : {"C:", "C:\\", "  C:\\  ", "c:/", "D:\\", "\\", "/", "C:\\KEEP\\..", "C:\\.",
                             "C:\\KEEP\\..\\.."}) {
        EXPECT_TRUE(Platform::IsRootFolder(root)) << root;
        EXPECT_FALSE(Platform::DeleteFolderTree(root)) << root;
    }
    // The native form refuses the same, and a path that names no entry.
    const std::string keep = Platform::NativePath("C:\\KEEP");
    for (const std::string& root : {std::string("/"), std::string(""), Platform::DriveRoot('c'),
                                    Platform::DriveRoot('c') + "/", keep + "/..", keep + "/.", keep + "/../.."})
        EXPECT_FALSE(Platform::DeleteNativeFolderTree(root)) << root;
    EXPECT_TRUE(Platform::IsRootFolder(""));
    EXPECT_TRUE(Platform::IsRootFolder("ABC"));
    EXPECT_FALSE(Platform::IsRootFolder("C:\\KEEP"));
    EXPECT_TRUE(fs::exists(Platform::NativePath("C:\\KEEP\\a.txt")));
    EXPECT_TRUE(fs::exists(Platform::NativePath("D:\\")));
}

}  // namespace
