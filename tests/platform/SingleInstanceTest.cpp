#include "platform/app/AppHost.h"
#include "platform/system/Process.h"
#include "platform/system/SingleInstance.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/support/PumpEvents.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char* const kName = "WQZQrnX.EXE_Program";

std::string PrivateFolder() { return Platform::Testing::TestFolder() + "/wqzqrnx"; }
std::string SocketPath() { return PrivateFolder() + "/WQZQrnX.EXE_Program.socket"; }
std::string LockPath() { return PrivateFolder() + "/WQZQrnX.EXE_Program.lock"; }

// A socket connected to the first copy's, as another program could make.
void Connect(int& fd) {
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

TEST(SingleInstance, OnlyTheExactMessageActivates) {
    Platform::SingleInstance first(kName);
    int activations = 0;
    ASSERT_TRUE(first.Listen([&] { ++activations; }));
    const std::string ignored[] = {"", "activat", "ACTIVATE", "activate\n", "activateactivate", std::string(5000, 'a'),
                                   std::string("activate\0", 9)};
    for (const auto& bytes : ignored) SendRaw(bytes);
    SendRaw("activate");
    EXPECT_TRUE(PumpUntil([&] { return activations >= 1; }));
    for (int i = 0; i < 20; ++i) Platform::ProcessPendingEvents();
    EXPECT_EQ(activations, 1);
}

TEST(SingleInstance, TheLockIsHeldAgainstOtherProcessesAndFreedAtTheEnd) {
    if (::access("/usr/bin/flock", X_OK) != 0) GTEST_SKIP() << "no flock program to act as another process";
    auto tryLock = [] { return Platform::WaitForProcess(Platform::StartProcess("/usr/bin/flock", {"-n", LockPath(), "true"}, "")); };
    {
        Platform::SingleInstance first(kName);
        ASSERT_TRUE(first.IsFirst());
        EXPECT_EQ(tryLock(), 1) << "another process cannot take the lock";
    }
    EXPECT_EQ(tryLock(), 0) << "the lock ends with its holder";
}

TEST(SingleInstance, AStaleSocketIsRemovedOnlyByTheLockHolder) {
    std::filesystem::create_directories(PrivateFolder());
    ::chmod(PrivateFolder().c_str(), 0700);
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
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit none = saved;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    for (int i = 0; i < 5; ++i) Platform::ProcessPendingEvents();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);

    ASSERT_EQ(::write(client, "activate", 8), 8);
    ::close(client);
    SendRaw("activate");
    for (int i = 0; i < 20; ++i) Platform::ProcessPendingEvents();
    EXPECT_EQ(activations, 0) << "the failed accept ended listening";
}
