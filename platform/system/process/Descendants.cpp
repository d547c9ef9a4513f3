#include "platform/system/process/Descendants.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform::Detail {
namespace {

// The calling thread's children, as numbers apart by blanks.
constexpr char kChildrenList[] = "/proc/thread-self/children";

enum class Killed { Some, None, Unlisted };

// SIGKILL to each child the list names. Read a piece at a time into a
// buffer of the stack: a number may span two pieces.
Killed KillChildren() {
    const int list = ::open(kChildrenList, O_RDONLY | O_CLOEXEC);
    if (list < 0) return Killed::Unlisted;
    Killed killed = Killed::None;
    const auto end = [&killed](pid_t pid) {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        killed = Killed::Some;
    };
    char piece[512];
    pid_t pid = 0;
    ssize_t got;
    while ((got = ::read(list, piece, sizeof piece)) > 0 || (got < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < got; ++i) {
            if (piece[i] >= '0' && piece[i] <= '9') {
                pid = pid * 10 + (piece[i] - '0');
            } else {
                end(pid);
                pid = 0;
            }
        }
    }
    end(pid);
    ::close(list);
    return killed;
}

}  // namespace

bool EndDescendants(pid_t program, int& programStatus) {
    for (;;) {
        // A process that comes after the list was read is killed on the next
        // turn; until then the wait only looks.
        const Killed killed = KillChildren();
        if (killed == Killed::Unlisted) return false;
        int status = 0;
        const pid_t ended = ::waitpid(-1, &status, killed == Killed::Some ? 0 : WNOHANG);
        if (ended < 0 && errno == EINTR) continue;
        if (ended < 0) return true;
        if (ended == program) programStatus = status;
    }
}

}  // namespace Platform::Detail
