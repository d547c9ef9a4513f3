// Starting and waiting for children, alone or leading a group of their own
// under a guard: a program that cannot run is refused with its error and
// leaves no child, "missing" only when the search found none; the program
// run is the one the search found, whatever folder the child works in; the
// status is the program's own; a wait that reaches its limit leaves the
// child running or ends its whole group, a guard that does not end when
// told held a few seconds at most; a group ends with the thread that
// started it, and whatever the program started ends with it, wherever it
// moved; the limits bind the program; a system without the descriptor of a
// child's end refuses only the children a timed wait needs it for.
#include "platform/system/files/Paths.h"
#include "platform/system/process/Process.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/InFolder.h"
#include "tests/support/NativeFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using Platform::Child;
using Platform::ChildOptions;
using Platform::StartChild;

namespace {

constexpr int kSignalStatusBase = 128;
// Long enough for a loaded machine, short of the test's own timeout.
constexpr std::chrono::seconds kEndLimit{30};

std::string Folder() { return Platform::Testing::TestFolder(); }

// Both ways a child is started: alone, and leading a group under a guard.
constexpr bool kOwnGroup[] = {false, true};
std::string Way(bool ownGroup) { return ownGroup ? "its own group" : "alone"; }

Child StartScript(const std::string& script, ChildOptions options = {}) {
    return StartChild("/bin/sh", {"-c", script}, options);
}

// A native file of the test folder with the given content and mode.
std::string FileWith(const std::string& name, const std::string& content, fs::perms mode) {
    const std::string path = Folder() + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    fs::permissions(path, mode);
    return path;
}

// PATH holds only the given folder while the object lives.
class SearchPath {
public:
    explicit SearchPath(const std::string& folder) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        ::setenv("PATH", folder.c_str(), 1);
    }
    ~SearchPath() { ::setenv("PATH", old_.c_str(), 1); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

private:
    std::string old_;
};

// A script that starts a child of its own that would sleep long, writes
// that child's pid and waits for it.
std::string WithGrandchild(const std::string& before = {}) {
    return before + "/bin/sleep 1000 &\necho $! > '" + Folder() + "/grandchild.pid'\nwait";
}

// Taken once: the next script writes its own.
int GrandchildPid() {
    const std::string file = Folder() + "/grandchild.pid";
    const std::string line = LineFrom(file);
    fs::remove(file);
    return line.empty() ? -1 : std::stoi(line);
}

// A grandchild the test failed to end would outlive it: stopped all the same.
void StopIfRunning(int pid) {
    if (pid > 0 && !ProcessHasEnded(pid)) ::kill(pid, SIGKILL);
}

}  // namespace

TEST(ChildProcess, AProgramThatCannotRunIsRefusedWithItsErrorAndLeavesNoChild) {
    const fs::perms readable = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms runnable = readable | fs::perms::owner_exec;
    const std::string bin = Folder() + "/bin";
    fs::create_directories(bin);
    FileWith("bin/wq-not-runnable", "#!/bin/sh\n", readable);
    // No program format: only a shell would run it, and nothing here hands
    // a file to a shell.
    const std::string noFormat = FileWith("no-format", "touch '" + Folder() + "/ran'\n", runnable);
    const std::string notRunnable = FileWith("not-runnable", "#!/bin/sh\n", readable);
    const std::string noInterpreter = FileWith("no-interpreter", "#!/missing/sh\n", runnable);
    // Found only on the entries of PATH that are no absolute folder.
    fs::create_directories(Folder() + "/relative");
    FileWith("wq-relative-only", "#!/bin/sh\ntouch '" + Folder() + "/ran'\n", runnable);
    FileWith("relative/wq-relative-only", "#!/bin/sh\ntouch '" + Folder() + "/ran'\n", runnable);
    const struct {
        const char* name;
        std::string program;
        ChildOptions options;
        int error;
        bool missing;
    } cases[] = {
        // Refused before the fork.
        {"a bare name found nowhere", "wq-no-such-program", {}, ENOENT, true},
        {"a bare name found only on relative entries of PATH", "wq-relative-only", {}, ENOENT, true},
        {"a bare name whose only file may not run", "wq-not-runnable", {}, EACCES, false},
        {"a path to nothing", Folder() + "/missing/tool", {}, ENOENT, true},
        // Refused by the exec after the fork, or on the way to it.
        {"a file that may not run", notRunnable, {}, EACCES, false},
        {"a folder", Folder(), {}, EACCES, false},
        {"a file of no program format", noFormat, {}, ENOEXEC, false},
        {"a script whose interpreter is missing", noInterpreter, {}, ENOENT, false},
        {"a working folder that does not exist", "/bin/true", {.folder = Folder() + "/missing"}, ENOENT, false},
        {"an output file that cannot be made", "/bin/true", {.outputFile = Folder() + "/missing/said.txt"}, ENOENT,
         false},
    };
    InFolder here(Folder());
    SearchPath path(":.:relative:" + bin);
    for (const auto& c : cases) {
        for (const bool ownGroup : kOwnGroup) {
            SCOPED_TRACE(std::string(c.name) + ", " + Way(ownGroup));
            ChildOptions options = c.options;
            options.ownGroup = ownGroup;
            Child child = StartChild(c.program, {}, options);
            EXPECT_FALSE(child.Started());
            EXPECT_EQ(child.Error(), c.error) << std::strerror(child.Error());
            EXPECT_EQ(child.ProgramMissing(), c.missing);
            EXPECT_EQ(child.Wait(), -1);
            EXPECT_TRUE(NoChildProcessLeft());
        }
    }
    EXPECT_FALSE(fs::exists(Folder() + "/ran"));
}

// The child works in a folder of its own: the program it runs is the one
// the search found from ours, never a file of the same name in its folder.
TEST(ChildProcess, TheProgramRunIsTheOneTheSearchFoundWhateverTheChildsFolder) {
    const fs::perms runnable = fs::perms::owner_all;
    const std::string said = Folder() + "/said.txt";
    // Each "tool" says where it lies.
    for (const std::string place : {"bin", "ours", "ours/relative", "work", "work/relative"}) {
        fs::create_directories(Folder() + "/" + place);
        FileWith(place + "/tool", "#!/bin/sh\necho " + place + " > '" + said + "'\n", runnable);
    }
    InFolder here(Folder() + "/ours");
    // An empty entry, ".", and a relative one before the absolute folder.
    SearchPath path(":.:relative:" + Folder() + "/bin");
    const struct {
        const char* program;
        const char* ran;
    } cases[] = {
        {"tool", "bin"},
        {"relative/tool", "ours/relative"},
    };
    for (const auto& c : cases) {
        for (const bool ownGroup : kOwnGroup) {
            SCOPED_TRACE(std::string(c.program) + ", " + Way(ownGroup));
            fs::remove(said);
            Child child = StartChild(c.program, {}, {.folder = Folder() + "/work", .ownGroup = ownGroup});
            ASSERT_TRUE(child.Started()) << std::strerror(child.Error());
            EXPECT_EQ(child.Wait(), 0);
            EXPECT_EQ(ReadNative(said), std::string(c.ran) + "\n");
        }
    }
}

TEST(ChildProcess, TheStatusIsTheProgramsOwnAndASignalsAs128PlusItsNumber) {
    const struct {
        const char* script;
        int status;
    } cases[] = {
        {"exit 0", 0},
        {"exit 3", 3},
        {"exit 255", 255},
        {"kill -TERM $$", kSignalStatusBase + SIGTERM},
        {"kill -KILL $$", kSignalStatusBase + SIGKILL},
    };
    for (const auto& c : cases) {
        for (const bool ownGroup : kOwnGroup) {
            SCOPED_TRACE(std::string(c.script) + ", " + Way(ownGroup));
            Child child = StartScript(c.script, {.ownGroup = ownGroup});
            ASSERT_TRUE(child.Started()) << std::strerror(child.Error());
            EXPECT_EQ(child.Wait(), c.status);
            EXPECT_EQ(child.Wait({.limit = std::chrono::milliseconds::zero()}), c.status) << "asked again";
        }
    }
}

TEST(ChildProcess, TheProgramWorksInItsFolderAndItsOutputGoesIntoAFileOfItsOwn) {
    const std::string work = Folder() + "/work";
    fs::create_directories(work);
    const std::string said = Folder() + "/said.txt";
    const fs::perms userOnly = fs::perms::owner_read | fs::perms::owner_write;
    for (const bool ownGroup : kOwnGroup) {
        for (const bool saidBefore : {false, true}) {
            SCOPED_TRACE(Way(ownGroup) + (saidBefore ? ", a file there before" : ", a new file"));
            fs::remove(said);
            if (saidBefore) FileWith("said.txt", "what an earlier run said, longer than this one's", fs::perms::owner_all);
            Child child =
                StartScript("pwd -P\necho trouble >&2", {.folder = work, .ownGroup = ownGroup, .outputFile = said});
            ASSERT_TRUE(child.Started()) << std::strerror(child.Error());
            EXPECT_EQ(child.Wait(), 0);
            EXPECT_EQ(ReadNative(said), fs::canonical(work).string() + "\ntrouble\n");
            // Only the user reads what a program said; a file there before keeps its mode.
            if (!saidBefore) EXPECT_EQ(fs::status(said).permissions() & fs::perms::all, userOnly);
        }
    }
}

// A limit passed leaves the child as it is, or, asked to, ends the child and
// all it started, whether the windows paint meanwhile or not.
TEST(ChildProcess, AWaitThatReachesItsLimitLeavesTheChildOrEndsItsWholeGroup) {
    for (const bool paint : {false, true}) {
        SCOPED_TRACE(paint ? "painting" : "blocking");
        Child child = StartScript(WithGrandchild(), {.ownGroup = true});
        ASSERT_TRUE(child.Started()) << std::strerror(child.Error());
        const int grandchild = GrandchildPid();
        ASSERT_GT(grandchild, 0);
        EXPECT_EQ(child.Wait({.limit = std::chrono::milliseconds(100), .paint = paint}), std::nullopt);
        EXPECT_FALSE(ProcessHasEnded(child.Pid())) << "left running";
        EXPECT_FALSE(ProcessHasEnded(grandchild));

        EXPECT_EQ(child.Wait({.limit = std::chrono::milliseconds(100), .paint = paint, .endAtLimit = true}),
                  std::nullopt);
        EXPECT_TRUE(ProcessEndsWithin(grandchild, kEndLimit));
        EXPECT_EQ(child.Wait({.limit = std::chrono::milliseconds::zero()}), kSignalStatusBase + SIGKILL)
            << "ended and collected";
        StopIfRunning(grandchild);
    }
    EXPECT_TRUE(NoChildProcessLeft());
}

// A guard that does not end when told holds the wait at the limit a few
// seconds only: then it is killed with its group, which ends what its
// program left there. (A descendant asleep on a network mount that does not
// answer would hold the guard so; here the guard is stopped.) The wait
// waited for the guard for good, and the window's thread with it.
TEST(ChildProcess, AGuardThatDoesNotEndWhenToldHoldsTheWaitOnlyAFewSeconds) {
    Child child = StartScript(WithGrandchild(), {.ownGroup = true});
    ASSERT_TRUE(child.Started()) << std::strerror(child.Error());
    const int grandchild = GrandchildPid();
    ASSERT_GT(grandchild, 0);
    ASSERT_EQ(::kill(child.Pid(), SIGSTOP), 0);
    // On a thread of its own, so that a wait that would never return fails
    // the test instead of holding it.
    std::future<std::optional<int>> waited = std::async(std::launch::async, [&child] {
        return child.Wait({.limit = std::chrono::milliseconds(100), .endAtLimit = true});
    });
    const bool returned = waited.wait_for(kEndLimit) == std::future_status::ready;
    EXPECT_TRUE(returned) << "the wait still holds";
    if (!returned) ::kill(child.Pid(), SIGKILL);
    EXPECT_EQ(waited.get(), std::nullopt);
    EXPECT_EQ(child.Wait({.limit = kEndLimit}), kSignalStatusBase + SIGKILL);
    EXPECT_TRUE(ProcessEndsWithin(grandchild, kEndLimit)) << "killed with the group";
    StopIfRunning(grandchild);
    EXPECT_TRUE(NoChildProcessLeft());
}

// The guard ends the group however its starter lets go of it: the thread
// that started it ends (as when the whole station is killed), the child is
// dropped unwaited, or the guard is told to end. The program's own deafness
// to the signals that end a program changes nothing.
TEST(ChildProcess, AGroupEndsWithItsStarterAndWhenItsLeaderIsToldToEnd) {
    enum class LetGo { ThreadEnds, Dropped, Told };
    const struct {
        const char* name;
        LetGo letGo;
        std::string script;
    } cases[] = {
        {"the starting thread ends", LetGo::ThreadEnds, WithGrandchild()},
        {"the starting thread ends, the program deaf", LetGo::ThreadEnds, WithGrandchild("trap '' TERM HUP INT QUIT\n")},
        {"dropped unwaited", LetGo::Dropped, WithGrandchild()},
        {"the leader told to end", LetGo::Told, WithGrandchild("trap '' TERM HUP INT QUIT\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Child child;
        int grandchild = -1;
        // Once the grandchild's pid is written, the program has started it.
        const auto start = [&] {
            child = StartScript(c.script, {.ownGroup = true});
            grandchild = GrandchildPid();
        };
        if (c.letGo == LetGo::ThreadEnds) std::thread(start).join();
        else start();
        ASSERT_TRUE(child.Started()) << std::strerror(child.Error());
        ASSERT_GT(grandchild, 0);
        const int program = child.Pid();
        if (c.letGo == LetGo::Dropped) child = Child();
        if (c.letGo == LetGo::Told) ::kill(program, SIGTERM);
        if (c.letGo != LetGo::Dropped)
            EXPECT_EQ(child.Wait({.limit = kEndLimit, .endAtLimit = true}), kSignalStatusBase + SIGKILL);
        EXPECT_TRUE(ProcessEndsWithin(grandchild, kEndLimit));
        StopIfRunning(grandchild);
    }
    EXPECT_TRUE(NoChildProcessLeft());
}

// Whatever the program started ends with it, wherever it moved: left in
// the program's group, in a session of its own, or orphaned there (a
// daemon whose parent ended). Each is gone once the wait for the program
// returns, however the program ended: by itself, at the wait's limit, or
// with the thread that started it.
TEST(ChildProcess, WhateverTheProgramStartedEndsWithItWhereverItMoved) {
    const std::string pidFile = "'" + Folder() + "/grandchild.pid'";
    const struct {
        const char* name;
        std::string start;
    } leftBehind[] = {
        {"in its group", "/bin/sleep 1000 &\necho $! > " + pidFile},
        {"in a session of its own", "/usr/bin/setsid /bin/sleep 1000 &\necho $! > " + pidFile},
        {"orphaned in a session of its own", "/usr/bin/setsid /bin/sh -c '/bin/sleep 1000 & echo $! > \"$0\"' " + pidFile},
    };
    enum class End { Itself, AtTheLimit, WithItsStarter };
    const std::pair<End, const char*> ends[] = {
        {End::Itself, "ending by itself"}, {End::AtTheLimit, "at the limit"}, {End::WithItsStarter, "with its starter"}};
    for (const auto& left : leftBehind) {
        for (const auto& way : ends) {
            const End end = way.first;
            SCOPED_TRACE(std::string(left.name) + ", " + way.second);
            Child child;
            int grandchild = -1;
            const auto start = [&] {
                child = StartScript(left.start + (end == End::Itself ? "\nexit 0" : "\n/bin/sleep 1000"),
                                    {.ownGroup = true});
                grandchild = GrandchildPid();
            };
            if (end == End::WithItsStarter) std::thread(start).join();
            else start();
            ASSERT_TRUE(child.Started()) << std::strerror(child.Error());
            ASSERT_GT(grandchild, 0);
            const std::optional<int> status =
                end == End::AtTheLimit ? child.Wait({.limit = std::chrono::milliseconds(100), .endAtLimit = true})
                                       : child.Wait({.limit = kEndLimit});
            // The program's own status; none at the limit, and then the
            // guard's, as when the starter ended, which ends it by SIGKILL.
            const std::optional<int> expected[] = {0, std::nullopt, kSignalStatusBase + SIGKILL};
            EXPECT_EQ(status, expected[static_cast<int>(end)]);
            if (end == End::AtTheLimit) EXPECT_EQ(child.Wait(), kSignalStatusBase + SIGKILL);
            EXPECT_TRUE(ProcessHasEnded(grandchild)) << "left running";
            StopIfRunning(grandchild);
        }
    }
    EXPECT_TRUE(NoChildProcessLeft());
}

// Where the system refuses the descriptor of a child's end (an older
// kernel, a sandbox), children start all the same and are waited for, with
// a limit too; only a child that a timed or painting wait needs it for is
// refused, with the system's error.
TEST(ChildProcess, WithoutTheDescriptorOfItsEndOnlyAChildForATimedWaitIsRefused) {
    const std::string said = Folder() + "/said.txt";
    Child probe = StartChild(Platform::ProgramFolder() + "/child_start_probe", {}, {.outputFile = said});
    ASSERT_TRUE(probe.Started()) << std::strerror(probe.Error());
    EXPECT_EQ(probe.Wait(), 0) << ReadNative(said);
    const std::string refused = std::strerror(ENOSYS);
    EXPECT_EQ(ReadNative(said), "alone: started, status 7; for a timed wait: not started (" + refused +
                                    ")\nown group: started, status 7; for a timed wait: not started (" + refused +
                                    ")\n");
}

// The kernel stops a program at its bounds: processor time (the kill at
// the hard bound, which is the soft one too) and the size of a file written.
TEST(ChildProcess, TheLimitsStopAProgramThatRunsPastThem) {
    const std::string written = Folder() + "/written";
    const struct {
        const char* name;
        std::string script;
        Platform::ChildLimits limits;
        int status;
    } cases[] = {
        {"processor time", "while :; do :; done", {.processorSeconds = 1}, kSignalStatusBase + SIGKILL},
        {"file size", "exec /usr/bin/head -c 200000 /dev/zero > '" + written + "'", {.fileSizeBytes = 100000},
         kSignalStatusBase + SIGXFSZ},
    };
    for (const auto& c : cases) {
        for (const bool ownGroup : kOwnGroup) {
            SCOPED_TRACE(std::string(c.name) + ", " + Way(ownGroup));
            Child child = StartScript(c.script, {.ownGroup = ownGroup, .limits = c.limits});
            ASSERT_TRUE(child.Started()) << std::strerror(child.Error());
            EXPECT_EQ(child.Wait({.limit = kEndLimit, .endAtLimit = true}), c.status);
        }
    }
    EXPECT_EQ(fs::file_size(written), 100000u);
}
