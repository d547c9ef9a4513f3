// Lock files: held by one hold at a time, also within one process; made new
// under a name no other file had, for the user alone; a hold not taken says
// why, and what is no regular file is never held nor followed; removed only
// while held, after which the name is free for a new lock.
#include "platform/system/files/HeldLockFile.h"
#include "platform/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;
using Platform::HeldLockFile;

namespace {

std::string Folder() { return Platform::Testing::TestFolder(); }

}  // namespace

TEST(HeldLockFile, ALockFileIsHeldByOneHoldAtATimeAndGoesOnlyWhileHeld) {
    HeldLockFile made = HeldLockFile::MakeNew(Folder(), ".wq-test-", ".lock");
    ASSERT_TRUE(made.Held()) << made.Error();
    const std::string name = fs::path(made.Path()).filename().string();
    EXPECT_TRUE(name.starts_with(".wq-test-") && name.ends_with(".lock") && name.size() == 20) << name;
    EXPECT_EQ(fs::status(made.Path()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    HeldLockFile other = HeldLockFile::OpenOrMake(made.Path());
    EXPECT_FALSE(other.Held()) << "held above, in this process too";
    EXPECT_EQ(other.Error(), EWOULDBLOCK);
    EXPECT_FALSE(other.Remove()) << "not held";
    EXPECT_TRUE(fs::exists(made.Path()));

    const std::string path = made.Path();
    EXPECT_TRUE(made.Remove());
    EXPECT_FALSE(made.Held());
    EXPECT_FALSE(fs::exists(path));
    HeldLockFile again = HeldLockFile::OpenOrMake(path);
    EXPECT_TRUE(again.Held()) << "a new file of the name, nobody's: " << again.Error();
    EXPECT_TRUE(fs::is_regular_file(path));

    // Let go of with its object, and no file is made by the first hold.
    again = HeldLockFile();
    EXPECT_TRUE(HeldLockFile::OpenOrMake(path).Held());
}

// What stands under the name and is no regular file is not held, and a link
// is never followed, not even to make the file it names.
TEST(HeldLockFile, WhatIsNoRegularFileIsNeitherHeldNorFollowed) {
    const std::string outside = Folder() + "/outside";
    fs::create_directory(outside);
    std::ofstream(outside + "/kept.lock").flush();
    fs::create_directory(Folder() + "/folder.lock");
    fs::create_symlink(outside + "/kept.lock", Folder() + "/link.lock");
    fs::create_symlink(outside + "/made.lock", Folder() + "/dangling.lock");
    ASSERT_EQ(::mkfifo((Folder() + "/pipe.lock").c_str(), 0600), 0);
    for (const char* name : {"folder.lock", "link.lock", "dangling.lock", "pipe.lock"}) {
        const HeldLockFile hold = HeldLockFile::OpenOrMake(Folder() + "/" + name);
        EXPECT_FALSE(hold.Held()) << name;
        EXPECT_EQ(hold.Error(), EINVAL) << name;
    }
    EXPECT_FALSE(fs::exists(outside + "/made.lock"));
    EXPECT_TRUE(HeldLockFile::OpenOrMake(outside + "/kept.lock").Held()) << "the link held nothing";
}
