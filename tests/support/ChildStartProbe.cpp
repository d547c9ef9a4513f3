// A child's start where the system gives no descriptor of a child's end, as
// an older kernel or a sandbox that refuses pidfd_open does, for the tests:
//   child_start_probe
// refuses pidfd_open to itself and what it starts (a seccomp filter), then
// starts a program alone and in a group of its own, each once for a wait
// with a limit that needs no descriptor and once for a timed wait, and
// prints how each went.
#include "platform/system/process/Process.h"

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace {

constexpr int kFilterRefused = 2;
constexpr auto kWaitLimit = std::chrono::seconds(60);

bool RefusePidfdOpen() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_pidfd_open, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

const char* StartedOrNot(const Platform::Child& child) { return child.Started() ? "started" : "not started"; }

}  // namespace

int main() {
    if (!RefusePidfdOpen()) {
        std::fprintf(stderr, "child_start_probe: pidfd_open cannot be refused: %s\n", std::strerror(errno));
        return kFilterRefused;
    }
    for (const bool ownGroup : {false, true}) {
        Platform::Child plain = Platform::StartChild("/bin/sh", {"-c", "exit 7"}, {.ownGroup = ownGroup});
        const int status = plain.Wait({.limit = kWaitLimit}).value_or(-2);
        Platform::Child timed =
            Platform::StartChild("/bin/sh", {"-c", "exit 0"}, {.ownGroup = ownGroup, .timedWait = true});
        std::printf("%s: %s, status %d; for a timed wait: %s (%s)\n", ownGroup ? "own group" : "alone",
                    StartedOrNot(plain), status, StartedOrNot(timed), std::strerror(timed.Error()));
    }
    return 0;
}
