// Held private folders and the removal of the ones left behind: only the
// user's own folders of the prefix that nobody holds go; a held folder, a
// link, a file, another prefix and another user's folder stay. Holds on a
// folder of another's making, and why one is not taken.
#include "platform/system/folders/HeldTempFolder.h"
#include "platform/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(HeldTempFolder, OnlyTheUsersOwnFoldersThatNobodyHoldsAreRemoved) {
    const fs::path temp = Platform::Testing::TestFolder();
    const fs::path elsewhere = temp / "elsewhere";
    fs::create_directories(elsewhere / "inside");
    const auto makeLeft = [](const fs::path& folder) {
        fs::create_directories(folder / "deep" / "er");
        std::ofstream(folder / "deep" / "er" / "sheet.csv") << "R1\t1K\n";
    };
    makeLeft(temp / "wq-test-left");
    makeLeft(temp / "wq-test-left-too");
    makeLeft(temp / "other-left");
    fs::create_directory_symlink(elsewhere, temp / "wq-test-link");
    std::ofstream(temp / "wq-test-file") << "not a folder";
    // Only the system's administrator can give a folder to another user.
    const bool othersFolder = ::geteuid() == 0;
    if (othersFolder) {
        makeLeft(temp / "wq-test-others");
        ASSERT_EQ(::chown((temp / "wq-test-others").c_str(), ::geteuid() + 1, static_cast<gid_t>(-1)), 0);
    }
    const Platform::HeldTempFolder held("wq-test-");
    ASSERT_FALSE(held.Path().empty()) << held.Error();
    std::ofstream(fs::path(held.Path()) / "sheet.csv") << "R1\t1K\n";

    Platform::RemoveLeftTempFolders("wq-test-");

    EXPECT_FALSE(fs::exists(temp / "wq-test-left"));
    EXPECT_FALSE(fs::exists(temp / "wq-test-left-too"));
    EXPECT_TRUE(fs::exists(fs::path(held.Path()) / "sheet.csv"));
    EXPECT_TRUE(fs::exists(temp / "other-left" / "deep" / "er" / "sheet.csv"));
    EXPECT_TRUE(fs::is_symlink(temp / "wq-test-link"));
    EXPECT_TRUE(fs::exists(elsewhere / "inside"));
    EXPECT_TRUE(fs::is_regular_file(temp / "wq-test-file"));
    if (othersFolder) EXPECT_TRUE(fs::exists(temp / "wq-test-others" / "deep" / "er" / "sheet.csv"));
}

TEST(HeldTempFolder, TheFolderGoesWithItsObject) {
    std::string path;
    {
        const Platform::HeldTempFolder held("wq-test-");
        path = held.Path();
        ASSERT_TRUE(fs::is_directory(path)) << held.Error();
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_all);
        std::ofstream(fs::path(path) / "sheet.csv") << "R1\t1K\n";
    }
    EXPECT_FALSE(fs::exists(path));
}

// A folder is held by one hold at a time, also within one process, and a
// hold not taken says why: the tidy of a shared folder leaves what another
// holds, and takes what is gone, or no folder, for nobody's.
TEST(HeldTempFolder, AFolderIsHeldByOneHoldAtATimeAndAHoldNotTakenSaysWhy) {
    const fs::path shared = fs::path(Platform::Testing::TestFolder()) / "shared";
    fs::create_directories(shared / "folder");
    std::ofstream(shared / "file") << "not a folder";
    fs::create_directory_symlink(shared / "folder", shared / "link");
    std::string kept;
    {
        Platform::HeldTempFolder held(shared.string(), "wq-test-");
        ASSERT_EQ(fs::path(held.Path()).parent_path(), shared) << held.Error();
        const struct {
            std::string path;
            int error;
            int orError;
        } cases[] = {
            {held.Path(), EWOULDBLOCK, EWOULDBLOCK},
            {(shared / "none").string(), ENOENT, ENOENT},
            {(shared / "file").string(), ENOTDIR, ENOTDIR},
            {(shared / "link").string(), ENOTDIR, ELOOP},
        };
        for (const auto& c : cases) {
            const Platform::FolderHold hold(c.path);
            EXPECT_FALSE(hold.Held()) << c.path;
            EXPECT_TRUE(hold.Error() == c.error || hold.Error() == c.orError) << c.path << ": " << hold.Error();
        }
        const Platform::FolderHold folder((shared / "folder").string());
        EXPECT_TRUE(folder.Held());
        EXPECT_FALSE(Platform::FolderHold((shared / "folder").string()).Held()) << "held above";
        held.Keep();
        kept = held.Path();
    }
    EXPECT_TRUE(fs::is_directory(kept)) << "kept";
    EXPECT_TRUE(Platform::FolderHold(kept).Held()) << "let go of with its object";
}
