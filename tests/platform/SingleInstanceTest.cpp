/*
 * Checks that one copy of a program holds a lock, that later copies can activate it through a Unix
 * socket, and that they can read the display it recorded in the lock file. Constructing a
 * SingleInstance tries for the lock; the holder then calls Listen, and a later copy calls
 * ActivateFirst. The tests pump the event loop before they count activations. The helpers rebuild
 * the paths below XDG_RUNTIME_DIR and use the files and the socket directly, to play another
 * program.
 */
#include "platform/app/AppHost.h"
#include "platform/system/process/Process.h"
#include "platform/system/program/SingleInstance.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/support/PumpEvents.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char* const kName = "WQZQrnX.EXE_Program";

std::string PrivateFolder() { return Platform::Testing::TestFolder() + "/wqzqrnx"; }
std::string SocketPath() { return PrivateFolder() + "/WQZQrnX.EXE_Program.socket"; }
std::string LockPath() { return PrivateFolder() + "/WQZQrnX.EXE_Program.lock"; }

// The folder as the program makes it, for files put there before it starts.
void MakePrivateFolder() {
    // A folder that others may enter is refused by SingleInstance, and the mode create_directories
    // gives depends on the umask, so it is set outright afterwards.
    std::filesystem::create_directories(PrivateFolder());
    ::chmod(PrivateFolder().c_str(), 0700);
}

// A socket connected to the first copy's, as another program could make.
void Connect(int& fd) {
    // ASSERT macros can only be used in a void function, so the descriptor goes out through a
    // reference; the caller closes it.
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", SocketPath().c_str());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
}

// Sends raw bytes to the socket as another program could.
void SendRaw(const std::string& bytes) {
    int fd = -1;
    ASSERT_NO_FATAL_FAILURE(Connect(fd));
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

}  // namespace

TEST(SingleInstance, TheSecondCopyIsRefusedAndItsActivateReachesTheFirst) {
    Platform::SingleInstance first(kName);
    ASSERT_TRUE(first.IsFirst());
    int activations = 0;
    ASSERT_TRUE(first.Listen([&] { ++activations; }));

    // Two objects in one process stand for two copies. That works because the lock belongs to an
    // open file, as flock's does, and so refuses a second open even from the same process.
    Platform::SingleInstance second(kName);
    EXPECT_FALSE(second.IsFirst());
    EXPECT_FALSE(second.Listen([] {})) << "only the lock holder listens";
    ASSERT_TRUE(second.ActivateFirst());
    EXPECT_TRUE(PumpUntil([&] { return activations == 1; }));
    ASSERT_TRUE(second.ActivateFirst());
    EXPECT_TRUE(PumpUntil([&] { return activations == 2; }));

    Platform::SingleInstance other("Another.EXE_Program");
    EXPECT_TRUE(other.IsFirst()) << "another name is another lock";
}

TEST(SingleInstance, ALaterCopyReadsTheDisplayTheFirstRecorded) {
    MakePrivateFolder();
    // An earlier holder's longer record is replaced whole.
    std::ofstream(LockPath()) << "an earlier holder's display, longer than this one's";
    Platform::SingleInstance first(kName);
    ASSERT_TRUE(first.IsFirst());
    ASSERT_FALSE(Platform::ThisDisplay().empty());
    EXPECT_EQ(first.FirstDisplay(), "") << "the first copy asks nobody";

    Platform::SingleInstance second(kName);
    ASSERT_FALSE(second.IsFirst());
    EXPECT_EQ(second.FirstDisplay(), Platform::ThisDisplay());
}

TEST(SingleInstance, ARecordThatIsNotAShortPlainNameIsNotShown) {
    MakePrivateFolder();
    // The lock held as another copy would hold it, with a record of our own.
    const int holder = ::open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    struct Case {
        std::string record;
        std::string shown;
    };
    // Up to 255 printable ASCII characters are shown; 256, a control character, a NUL or a byte
    // above 127 makes the whole record read as empty. The NUL case gives its length, as a plain
    // literal would end at the NUL.
    const Case cases[] = {
        {":99", ":99"},
        {"localhost:10.0", "localhost:10.0"},
        {"", ""},
        {std::string(255, 'a'), std::string(255, 'a')},
        {std::string(256, 'a'), ""},
        {":0\n", ""},
        {"\x1b]0;title\x07", ""},
        {std::string(":0\0", 3), ""},
        {"\xe3\x81\x82", ""},
    };
    for (const Case& c : cases) {
        // Emptied first, or a record shorter than the one before would keep that one's tail;
        // pwrite at offset 0 then ignores the file position.
        ASSERT_EQ(::ftruncate(holder, 0), 0);
        ASSERT_EQ(::pwrite(holder, c.record.data(), c.record.size(), 0), static_cast<ssize_t>(c.record.size()));
        Platform::SingleInstance later(kName);
        ASSERT_FALSE(later.IsFirst());
        EXPECT_EQ(later.FirstDisplay(), c.shown) << c.record;
    }
    ::close(holder);
}

TEST(SingleInstance, TheDisplayIsTheOneTheWindowSystemPluginUses) {
    struct Case {
        const char* platform;
        const char* display;
        const char* waylandDisplay;
        const char* name;
    };
    // xcb takes the X display and ignores the Wayland one, giving an empty name when it is null.
    // The wayland platforms take theirs and fall back to wayland-0 when it is null or empty.
    // Another platform gives its own name.
    const Case cases[] = {
        {"xcb", ":99", "wayland-1", ":99"},
        {"xcb", "localhost:10.0", nullptr, "localhost:10.0"},
        {"xcb", nullptr, "wayland-1", ""},
        {"wayland", ":0", "wayland-1", "wayland-1"},
        {"wayland-egl", ":0", nullptr, "wayland-0"},
        {"wayland", nullptr, "", "wayland-0"},
        {"offscreen", ":0", "wayland-1", "offscreen"},
        {"", ":0", nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::DisplayName(c.platform, c.display, c.waylandDisplay), c.name) << c.platform;
}

TEST(SingleInstance, OnlyTheExactMessageActivates) {
    Platform::SingleInstance first(kName);
    int activations = 0;
    ASSERT_TRUE(first.Listen([&] { ++activations; }));
    const std::string ignored[] = {"", "activat", "ACTIVATE", "activate\n", "activateactivate", std::string(5000, 'a'),
                                   std::string("activate\0", 9)};
    for (const auto& bytes : ignored) SendRaw(bytes);
    SendRaw("activate");
    // Waits for one or more, so that a wrong extra activation ends the wait and fails the count
    // below; the further rounds give late ones time to arrive.
    EXPECT_TRUE(PumpUntil([&] { return activations >= 1; }));
    for (int i = 0; i < 20; ++i) Platform::ProcessPendingEvents();
    EXPECT_EQ(activations, 1);
}

TEST(SingleInstance, TheLockIsHeldAgainstOtherProcessesAndFreedAtTheEnd) {
    if (::access("/usr/bin/flock", X_OK) != 0) GTEST_SKIP() << "no flock program to act as another process";
    auto tryLock = [] { return Platform::StartChild("/usr/bin/flock", {"-n", LockPath(), "true"}).Wait(); };
    {
        Platform::SingleInstance first(kName);
        ASSERT_TRUE(first.IsFirst());
        EXPECT_EQ(tryLock(), 1) << "another process cannot take the lock";
    }
    EXPECT_EQ(tryLock(), 0) << "the lock ends with its holder";
}

TEST(SingleInstance, AStaleSocketIsRemovedOnlyByTheLockHolder) {
    MakePrivateFolder();
    // A plain file in the socket's place: connecting to it fails, and bind would fail too while
    // the path exists, so Listen has to remove it first.
    std::ofstream(SocketPath()) << "left behind";
    {
        Platform::SingleInstance holder(kName);
        ASSERT_TRUE(holder.IsFirst());
        Platform::SingleInstance later(kName);
        EXPECT_FALSE(later.ActivateFirst());
        EXPECT_TRUE(std::filesystem::exists(SocketPath())) << "a copy without the lock leaves the socket alone";
        int activations = 0;
        ASSERT_TRUE(holder.Listen([&] { ++activations; }));
        ASSERT_TRUE(later.ActivateFirst());
        EXPECT_TRUE(PumpUntil([&] { return activations == 1; }));
    }
}

TEST(SingleInstance, TheRuntimeFolderMustBePrivate) {
    const std::string open = Platform::Testing::TestFolder() + "/open";
    std::filesystem::create_directories(open + "/wqzqrnx");
    ::chmod((open + "/wqzqrnx").c_str(), 0777);
    ::setenv("XDG_RUNTIME_DIR", open.c_str(), 1);
    // XDG_RUNTIME_DIR now leads to the open folder. IsFirst is true here without any lock file, so
    // it does not prove that a lock is held.
    Platform::SingleInstance first(kName);
    EXPECT_TRUE(first.IsFirst()) << "the program still runs";
    EXPECT_FALSE(first.Listen([] {})) << "but nobody can reach it through a folder others can enter";
    EXPECT_FALSE(std::filesystem::exists(open + "/wqzqrnx/WQZQrnX.EXE_Program.lock"));
    ::setenv("XDG_RUNTIME_DIR", Platform::Testing::TestFolder().c_str(), 1);
}

TEST(SingleInstance, AConnectionThatCannotBeTakenEndsListeningRatherThanWakingTheLoopAgainAndAgain) {
    Platform::SingleInstance first(kName);
    int activations = 0;
    ASSERT_TRUE(first.Listen([&] { ++activations; }));
    // A connection dropped first: what the first copy does with one is then
    // done once before it has no descriptor left.
    SendRaw("");
    for (int i = 0; i < 20; ++i) Platform::ProcessPendingEvents();
    // The client's socket is made first; then no descriptor is left for the
    // first copy to take the connection with.
    int client = -1;
    ASSERT_NO_FATAL_FAILURE(Connect(client));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // dup returns the lowest free number, and the soft limit is one above the highest number
    // allowed. If it gives 12, a limit of 12 allows 0 to 11, all in use, so accept fails while
    // open descriptors go on working.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit none = saved;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    // The waiting connection keeps the listening socket readable, so these rounds reach the
    // failing accept.
    for (int i = 0; i < 5; ++i) Platform::ProcessPendingEvents();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);

    // Both clients can still send, as the system queues them on the socket; the activation count
    // is what shows that nobody takes them.
    ASSERT_EQ(::write(client, "activate", 8), 8);
    ::close(client);
    SendRaw("activate");
    for (int i = 0; i < 20; ++i) Platform::ProcessPendingEvents();
    EXPECT_EQ(activations, 0) << "the failed accept ended listening";
}
