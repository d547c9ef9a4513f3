// An unpacked board put in place of the data folder's board of its name:
// whole, also over a board that cannot be written and across file systems,
// where a link comes as the link;
// the old board's own files carried into it; a move or a copy that fails
// half-way leaves the data folder as it was. Only the folder given is set
// aside and removed, by the names on disk of what it holds: no other board,
// whatever the names inside it or the case of its own. A replace stopped
// before any of its steps leaves the board, old or new, with its notes to
// the next unpack, which removes only what is no board's only copy, and
// nothing whose lock file another holds; a new board that cannot go in,
// with an old one that cannot go back, keeps both.
#include "station/shell/BoardFolderReplace.h"
#include "platform/system/files/HeldLockFile.h"
#include "platform/system/folders/PrivateTempFile.h"
#include "platform/testing/TestEnvironment.h"
#include "support/BoardFixture.h"
#include "support/HostileFolders.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/station/support/FilesBelow.h"
#include "tests/station/support/StoppedReplace.h"
#include "tests/support/NativeFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using BoardFixture::WriteNativeFile;
using StationTest::FilesBelow;
using StationTest::StoppedReplace;
using Files = std::map<std::string, std::string>;

const std::map<std::string, std::string> kNewBoard = {{"B7/LayerName.QRN", "TOP\r\n"},
                                                      {"B7/TOP/QRNW.QZL", std::string(4096, 'n')}};
const std::map<std::string, std::string> kOldBoard = {{"B7/LayerName.QRN", "TOP\r\nEXTRA\r\n"},
                                                      {"B7/EXTRA/QRNW.QZL", "old extra"},
                                                      {"B7/TOP/QRNW.QZL", "old top"}};

void Write(const std::string& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [path, bytes] : files) WriteNativeFile(folder + "/" + path, bytes);
}

// The files with the top folder B7 named `name`.
Files Renamed(const Files& files, const std::string& name) {
    Files renamed;
    for (const auto& [path, bytes] : files)
        renamed[path.starts_with("B7/") ? name + path.substr(2) : path] = bytes;
    return renamed;
}

// The board with the technician's notes.
Files WithNotes(Files files) {
    files["B7/KeyInNoteData.dat"] = "notes";
    files["B7/KeyInNoteData.bak1"] = "older notes";
    return files;
}

Files OldBoardWithNotes() { return WithNotes(kOldBoard); }

// The files of the board B7 as its folder holds them.
Files InItsFolder(const Files& files) {
    Files inside;
    for (const auto& [path, bytes] : files) inside[path.substr(3)] = bytes;
    return inside;
}

std::vector<std::string> HiddenNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".")) names.push_back(entry.path().filename().string());
    return names;
}

// What each hidden folder of the data folder holds.
std::vector<Files> HiddenFolders(const std::string& data) {
    std::vector<Files> folders;
    for (const std::string& name : HiddenNames(data))
        if (fs::is_directory(data + "/" + name)) folders.push_back(FilesBelow(data + "/" + name));
    return folders;
}

bool Holds(const std::vector<Files>& all, const Files& one) {
    return std::find(all.begin(), all.end(), one) != all.end();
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
    void TearDown() override { WatchReplaceSteps({}); }

    // The new board B7 staged and the old one with its notes in the data
    // folder, afresh.
    void WriteBothBoards() {
        fs::remove_all(data_);
        fs::remove_all(staging_);
        Write(staging_, kNewBoard);
        Write(data_, OldBoardWithNotes());
    }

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

// Across file systems the new board is copied by the names on disk, as the
// rest of the unpack copies: a link comes as the link, whatever it leads
// to, and nothing outside the board is read. The file system's own
// recursive copy followed them: a link to a folder outside brought that
// folder's files into the board, and a link to nothing failed the unpack.
TEST_F(BoardFolderReplace, ACopyFromAnotherFileSystemTakesALinkAsTheLink) {
    struct Way {
        const char* what;
        bool forced;   // the rename refused as across file systems, or a real second file system
    };
    const Way ways[] = {{"a rename refused as across file systems", true}, {"from another file system", false}};
    struct Link {
        const char* path;
        std::string target;
    };
    const std::string outside = Platform::Testing::TestFolder() + "/outside";
    const Files outsideFiles = {{"keep.txt", "beside the data folder"}};
    Write(outside, outsideFiles);
    const Link links[] = {{"B7/NOTES/outside", outside}, {"B7/TOP/list", "../LayerName.QRN"},
                          {"B7/nothing", outside + "/gone"}};
    Files expected = OldBoardWithNotes();
    for (const auto& [path, bytes] : kOldBoard) expected.erase(path);
    expected.insert(kNewBoard.begin(), kNewBoard.end());
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        std::optional<Platform::PrivateTempFolder> far;
        if (!way.forced) {
            const std::string other = OtherFileSystem();
            if (other.empty()) continue;   // the forced way stands for it
            far.emplace(other, "wq-replace-test-");
            ASSERT_FALSE(far->Path().empty());
        }
        const std::string source = far ? far->Path() : staging_;
        WriteBothBoards();
        Write(source, kNewBoard);
        fs::create_directories(source + "/B7/NOTES");
        for (const Link& link : links) fs::create_symlink(link.target, source + "/" + link.path);
        WatchReplaceSteps([&](ReplaceStep step) { return way.forced && step == ReplaceStep::Arrive ? EXDEV : 0; });

        std::string failed;
        ASSERT_TRUE(ReplaceBoardFolder(source + "/B7", data_, "B7", failed)) << failed;
        WatchReplaceSteps({});

        EXPECT_TRUE(fs::exists(source + "/B7")) << "copied, not renamed";
        for (const Link& link : links) {
            const std::string copy = data_ + "/" + link.path;
            ASSERT_TRUE(fs::is_symlink(copy)) << link.path;
            EXPECT_EQ(fs::read_symlink(copy), link.target);
            fs::remove(copy);
        }
        EXPECT_EQ(FilesBelow(data_), expected);
        EXPECT_EQ(FilesBelow(outside), outsideFiles);
    }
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

// Hidden folders that a station of an earlier make left: its staging
// folders only ever held a copy of a new board and go; what it set aside is
// a board without a record of its name, and stays. Nothing whose name only
// starts the same way is touched, and no link is followed.
TEST_F(BoardFolderReplace, TheNextUnpackRemovesStagingFoldersAndKeepsABoardSetAsideWithoutItsName) {
    WriteNativeFile(data_ + "/.wq-unpacked-Ab12Cd/B7/TOP/QRNW.QZL", "a half-moved board");
    fs::permissions(data_ + "/.wq-unpacked-Ab12Cd/B7", fs::perms::owner_read | fs::perms::owner_exec);
    HostileFolders::WriteDeepTree(data_ + "/.wq-unpacked-deep01", 300, "a-folder-of-the-tree");
    WriteNativeFile(data_ + "/.wq-replaced-9xY0zq/KeyInNoteData.dat", "a board set aside");
    WriteNativeFile(data_ + "/.wq-replaced-mine/keep.txt", "not a staging folder");
    WriteNativeFile(Platform::Testing::TestFolder() + "/outside/keep.txt", "beside the data folder");
    fs::create_directory_symlink(Platform::Testing::TestFolder() + "/outside", data_ + "/.wq-replaced-Link99");
    fs::create_directory_symlink(Platform::Testing::TestFolder() + "/outside", data_ + "/.wq-unpacked-Link98");
    // A station killed before it made its staging folder leaves its lock
    // file alone; a link in a lock file's place holds nothing.
    WriteNativeFile(data_ + "/.wq-unpacked-Lone01.lock", "");
    fs::create_symlink(Platform::Testing::TestFolder() + "/outside/keep.txt", data_ + "/.wq-unpacked-Link97.lock");

    TidyStagingFolders(data_);

    EXPECT_TRUE(fs::is_symlink(data_ + "/.wq-unpacked-Link97.lock"));
    fs::remove(data_ + "/.wq-unpacked-Link97.lock");
    const Files expected = {{".wq-replaced-9xY0zq/KeyInNoteData.dat", "a board set aside"},
                            {".wq-replaced-mine/keep.txt", "not a staging folder"}};
    EXPECT_EQ(FilesBelow(data_), expected);
    EXPECT_TRUE(fs::is_symlink(data_ + "/.wq-replaced-Link99"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data_ + "/.wq-unpacked-Link98")));
    EXPECT_EQ(ReadNative(Platform::Testing::TestFolder() + "/outside/keep.txt"), "beside the data folder");
}

// A set-aside whose staging folder is gone (removed by hand after a crash,
// say) tells nothing of the new board: it goes back under its recorded
// name while nothing of that name stands, goes once an entry of its name
// stands (in any case: the new board may have taken another), and stays
// when its record names no entry. Taking the gone staging folder for proof
// that the new board went in removed the only copy of the old board.
TEST_F(BoardFolderReplace, ASetAsideWhoseStagingFolderIsGoneGoesOnlyWhileAnEntryOfItsNameStands) {
    enum class Outcome { Back, Removed, Kept };
    struct Case {
        const char* what;
        std::string record;
        const char* standing;   // the board under that name, if any
        Outcome outcome;
    };
    const Case cases[] = {
        {"nothing of its name stands", "B7", nullptr, Outcome::Back},
        {"its name stands", "B7", "B7", Outcome::Removed},
        {"its name stands in another case", "b7", "B7", Outcome::Removed},
        {"an empty record", "", nullptr, Outcome::Kept},
        {"a record that names no one entry", "../B7", nullptr, Outcome::Kept},
    };
    const std::string holder = data_ + "/.wq-replaced-Ab12Cd";
    const Files oldBoard = OldBoardWithNotes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data_);
        Write(holder, InItsFolder(oldBoard));
        WriteNativeFile(holder + ".name", c.record);
        if (c.standing) Write(data_, Renamed(kNewBoard, c.standing));

        TidyStagingFolders(data_);

        switch (c.outcome) {
        case Outcome::Back:
            EXPECT_EQ(FilesBelow(data_), oldBoard);
            break;
        case Outcome::Removed:
            EXPECT_EQ(FilesBelow(data_), Renamed(kNewBoard, c.standing));
            break;
        case Outcome::Kept:
            EXPECT_EQ(FilesBelow(holder), InItsFolder(oldBoard));
            EXPECT_EQ(ReadNative(holder + ".name"), c.record);
            continue;
        }
        EXPECT_EQ(HiddenNames(data_), std::vector<std::string>());
    }
}

// What a replace under way left is tidied only once nobody holds its lock
// file: while a station on another machine sharing the data folder holds
// it (where a hold on a folder would not reach), the tidy leaves it all;
// then it takes the lock itself, tidies as ever, and the lock file goes
// with the rest. Taking the other's staging folder for a leftover removed
// the new board under way, and a set-aside put back made its replace fail.
TEST_F(BoardFolderReplace, WhatAReplaceLeftIsTidiedOnlyOnceNobodyHoldsItsLockFile) {
    const std::string lock = ".wq-unpacked-Ab12Cd.lock";
    const struct {
        const char* what;
        Files left;
        Files tidied;
    } cases[] = {
        {"the new board arriving", {{".wq-unpacked-Ab12Cd/TOP/QRNW.QZL", "new"}, {lock, ""}}, {}},
        {"the old board set aside beside the new one",
         {{".wq-unpacked-Ab12Cd/TOP/QRNW.QZL", "new"},
          {".wq-replaced-Ab12Cd/TOP/QRNW.QZL", "old"},
          {".wq-replaced-Ab12Cd.name", "B7"},
          {lock, ""}},
         {{"B7/TOP/QRNW.QZL", "old"}}},
        {"its lock file alone, made first", {{lock, ""}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data_);
        Write(data_, c.left);
        {
            const Platform::HeldLockFile other = Platform::HeldLockFile::OpenOrMake(data_ + "/" + lock);
            ASSERT_TRUE(other.Held()) << other.Error();
            TidyStagingFolders(data_);
            EXPECT_EQ(FilesBelow(data_), c.left);
        }
        TidyStagingFolders(data_);
        EXPECT_EQ(FilesBelow(data_), c.tidied);
        EXPECT_EQ(HiddenNames(data_), std::vector<std::string>());
    }
}

// Two stations unpack into one data folder: one stopped before each step of
// its replace of B7 (its lock file held by it at each) while the other
// tidies and replaces B9 in full. Both
// boards stand in the end, each with its own notes carried, and nothing
// hidden is left. The other's tidy took the first one's staging folder
// for a leftover and removed it, the new board with it.
TEST_F(BoardFolderReplace, TwoStationsUnpackingIntoOneDataFolderKeepBothBoards) {
    const std::string other = Platform::Testing::TestFolder() + "/other-staging";
    Files expected = WithNotes(kNewBoard);
    const Files nineWithNotes = Renamed(expected, "B9");
    expected.insert(nineWithNotes.begin(), nineWithNotes.end());
    const Files newNine = Renamed(kNewBoard, "B9");
    const auto prepare = [&] {
        WriteBothBoards();
        fs::remove_all(other);
        Write(other, newNine);
        Write(data_, Renamed(OldBoardWithNotes(), "B9"));
    };
    for (const int swapError : {0, EINVAL}) {
        std::vector<ReplaceStep> steps;
        prepare();
        // Before each step, its one lock file held, for any other station.
        WatchReplaceSteps([&](ReplaceStep step) {
            steps.push_back(step);
            std::vector<std::string> locks;
            for (const std::string& name : HiddenNames(data_))
                if (name.ends_with(".lock")) locks.push_back(name);
            EXPECT_EQ(locks.size(), 1u) << testing::PrintToString(HiddenNames(data_));
            for (const std::string& name : locks)
                EXPECT_EQ(Platform::HeldLockFile::OpenOrMake(data_ + "/" + name).Error(), EWOULDBLOCK) << name;
            return step == ReplaceStep::Swap ? swapError : 0;
        });
        std::string failed;
        ASSERT_TRUE(ReplaceBoardFolder(staging_ + "/B7", data_, "B7", failed)) << failed;
        for (const ReplaceStep stopped : steps) {
            SCOPED_TRACE(testing::Message() << (swapError ? "no swap" : "swap") << ", stopped before step "
                                            << static_cast<int>(stopped));
            prepare();
            bool otherRan = false;
            bool inOther = false;
            bool otherReplaced = false;
            std::string otherFailed;
            WatchReplaceSteps([&](ReplaceStep step) {
                if (step == stopped && !inOther && !otherRan) {
                    otherRan = inOther = true;
                    TidyStagingFolders(data_);
                    otherReplaced = ReplaceBoardFolder(other + "/B9", data_, "B9", otherFailed);
                    inOther = false;
                }
                return step == ReplaceStep::Swap ? swapError : 0;
            });
            EXPECT_TRUE(ReplaceBoardFolder(staging_ + "/B7", data_, "B7", failed)) << failed;
            WatchReplaceSteps({});
            EXPECT_TRUE(otherRan);
            EXPECT_TRUE(otherReplaced) << otherFailed;
            EXPECT_EQ(FilesBelow(data_), expected);
            EXPECT_EQ(HiddenNames(data_), std::vector<std::string>());
        }
    }
}

// What stands under the board's name when the replace is stopped, and how
// the one-step swap fares.
struct StoppedCase {
    const char* what;
    const char* old;   // the old entry's name; empty for a new board
    bool oldIsFile;
    int swapError;
};

void PrintTo(const StoppedCase& c, std::ostream* out) { *out << c.what; }

const StoppedCase kStoppedCases[] = {
    {"the old board", "B7", false, 0},
    {"the old board, named in another case", "b7", false, 0},
    {"a file of the board's name", "B7", true, 0},
    {"the old board on a file system that cannot swap", "B7", false, EINVAL},
    {"the old board in another case, on a kernel that cannot swap", "b7", false, ENOSYS},
    {"a file of the board's name on a file system that cannot swap", "B7", true, EINVAL},
    {"no board of the name", "", false, 0},
};

class StoppedBoardFolderReplace : public BoardFolderReplace, public ::testing::WithParamInterface<StoppedCase> {
protected:
    void Prepare() {
        const StoppedCase& c = GetParam();
        fs::remove_all(data_);
        fs::remove_all(staging_);
        Write(staging_, kNewBoard);
        WriteNativeFile(data_ + "/B8/TOP/QRNW.QZL", "another board");
        if (c.oldIsFile) WriteNativeFile(data_ + "/" + c.old, "a file of the board's name");
        else if (*c.old) Write(data_, Renamed(OldBoardWithNotes(), c.old));
    }

    bool Replace() {
        std::string failed;
        return ReplaceBoardFolder(staging_ + "/B7", data_, GetParam().old, failed);
    }
};

// Stopped before any one of its steps, the replace leaves the old board or
// the new one with the notes carried (a board whose name changes case only
// may keep the old case), and the next unpack, of another board, leaves
// exactly that and nothing hidden. Removing what an interrupted replace had
// set aside lost the board and its notes.
TEST_P(StoppedBoardFolderReplace, TheNextUnpackFindsTheOldBoardOrTheNewOneWithItsNotes) {
    const StoppedCase& c = GetParam();
    Prepare();
    const Files before = FilesBelow(data_);
    std::vector<ReplaceStep> steps;
    WatchReplaceSteps([&](ReplaceStep step) {
        steps.push_back(step);
        return step == ReplaceStep::Swap ? c.swapError : 0;
    });
    ASSERT_TRUE(Replace());
    WatchReplaceSteps({});
    const Files after = FilesBelow(data_);
    ASSERT_NE(after, before);
    const std::vector<Files> accepted = {before, after, Renamed(after, *c.old ? c.old : "B7")};

    for (const ReplaceStep step : steps) {
        SCOPED_TRACE(testing::Message() << "stopped before step " << static_cast<int>(step));
        Prepare();
        StoppedReplace stopped(data_, step, c.swapError);
        Replace();
        ASSERT_TRUE(stopped.Restore());

        TidyStagingFolders(data_);
        WriteNativeFile(staging_ + "/B9/TOP/QRNW.QZL", "board nine");
        std::string failed;
        ASSERT_TRUE(ReplaceBoardFolder(staging_ + "/B9", data_, "", failed)) << failed;

        Files files = FilesBelow(data_);
        EXPECT_EQ(files.erase("B9/TOP/QRNW.QZL"), 1u);
        EXPECT_TRUE(Holds(accepted, files)) << testing::PrintToString(files);
        EXPECT_EQ(HiddenNames(data_), std::vector<std::string>());
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, StoppedBoardFolderReplace, ::testing::ValuesIn(kStoppedCases));

// A step that fails leaves the data folder as it was, the old board in its
// place, and says what could not be moved.
TEST_F(BoardFolderReplace, AStepThatFailsLeavesTheDataFolderAsItWas) {
    struct Case {
        const char* what;
        ReplaceStep step;
        bool canSwap;
    };
    const Case cases[] = {
        {"the swap", ReplaceStep::Swap, true},
        {"recording the name", ReplaceStep::RecordName, false},
        {"setting aside", ReplaceStep::SetAside, false},
        {"the new board going in, the old one back", ReplaceStep::PlaceNew, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBothBoards();
        const Files before = FilesBelow(data_);
        WatchReplaceSteps([&](ReplaceStep step) {
            if (step == c.step) return EIO;
            return step == ReplaceStep::Swap && !c.canSwap ? EINVAL : 0;
        });
        std::string failed;
        EXPECT_FALSE(ReplaceBoardFolder(staging_ + "/B7", data_, "B7", failed));
        WatchReplaceSteps({});
        EXPECT_EQ(failed, data_ + "/B7");
        EXPECT_EQ(FilesBelow(data_), before);
        EXPECT_EQ(HiddenNames(data_), std::vector<std::string>());
    }
}

// Where the file system cannot swap, another program makes an entry of the
// board's name while the old board is set aside: the new board cannot go
// in, nor the old one back. Both stay, the old one named for the user; the
// next unpack leaves them while the name is taken and puts the old board
// back once it is free. Deleting them both lost the board.
TEST_F(BoardFolderReplace, ANewBoardThatCannotGoInAndAnOldOneThatCannotGoBackAreBothKept) {
    struct Case {
        const char* what;
        bool folder;
        const char* file;   // made in the folder, or the file itself; none for an empty folder
    };
    const Case cases[] = {
        {"an empty folder", true, nullptr},
        {"a folder with a file", true, "another program's"},
        {"a file", false, "another program's"},
    };
    const Files newBoard = InItsFolder(WithNotes(kNewBoard));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBothBoards();
        const Files before = FilesBelow(data_);
        const Files oldBoard = FilesBelow(data_ + "/B7");
        const std::string taken = data_ + "/B7";
        WatchReplaceSteps([&](ReplaceStep step) {
            if (step == ReplaceStep::PlaceNew) {
                if (!c.folder) WriteNativeFile(taken, c.file);
                else if (c.file) WriteNativeFile(taken + "/other.txt", c.file);
                else fs::create_directory(taken);
            }
            return step == ReplaceStep::Swap ? EINVAL : 0;
        });
        std::string failed;
        EXPECT_FALSE(ReplaceBoardFolder(staging_ + "/B7", data_, "B7", failed));
        WatchReplaceSteps({});
        ASSERT_TRUE(failed.starts_with(data_ + "/.")) << failed;
        EXPECT_EQ(FilesBelow(failed), oldBoard);
        EXPECT_TRUE(Holds(HiddenFolders(data_), newBoard));

        TidyStagingFolders(data_);
        EXPECT_EQ(FilesBelow(failed), oldBoard) << "the name is still taken";
        EXPECT_TRUE(Holds(HiddenFolders(data_), newBoard));

        fs::remove_all(taken);
        TidyStagingFolders(data_);
        EXPECT_EQ(FilesBelow(data_), before);
        EXPECT_EQ(HiddenNames(data_), std::vector<std::string>());
    }
}

}  // namespace
