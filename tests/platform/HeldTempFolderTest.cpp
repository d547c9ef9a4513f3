// Held private folders and the removal of the ones left behind: only the
// user's own folders of the prefix that nobody holds go; a held folder, a
// link, a file, another prefix and another user's folder stay.
#include "platform/system/folders/HeldTempFolder.h"
#include "platform/testing/TestEnvironment.h"

#include <gtest/gtest.h>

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
