#include "tests/support/ChildProcesses.h"

#include "tests/support/NativeFile.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kLookInterval{10};
constexpr std::chrono::seconds kLineLimit{60};

}  // namespace

bool NoChildProcessLeft() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        siginfo_t info{};
        // WNOWAIT: the child stays for its reaper, whose collection is part
        // of what the callers check.
        if (::waitid(P_ALL, 0, &info, WEXITED | WNOWAIT) < 0) {
            if (errno == EINTR) continue;
            return errno == ECHILD;
        }
        // A child has ended and waits for its reaper thread, which is about
        // to run: the wait would return at once, so only yield meanwhile.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
}

bool ProcessHasEnded(int pid) {
    // Read here, not by ReadNative: a process may go between a look and the read.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string state;
    std::getline(stat, state);
    const std::size_t close = state.rfind(')');
    return close == std::string::npos || state.substr(close + 2, 1) == "Z";
}

bool ProcessEndsWithin(int pid, std::chrono::seconds limit) {
    for (const auto deadline = std::chrono::steady_clock::now() + limit; !ProcessHasEnded(pid);) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kLookInterval);
    }
    return true;
}

std::string LineFrom(const std::string& file) {
    for (const auto deadline = std::chrono::steady_clock::now() + kLineLimit;;) {
        const std::string text = std::filesystem::exists(file) ? ReadNative(file) : std::string();
        if (text.ends_with('\n') || std::chrono::steady_clock::now() > deadline) return text;
        std::this_thread::sleep_for(kLookInterval);
    }
}
