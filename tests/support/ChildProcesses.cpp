#include "tests/support/ChildProcesses.h"

#include <cerrno>
#include <chrono>
#include <sys/wait.h>
#include <thread>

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
