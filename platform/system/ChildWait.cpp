#include "platform/system/ChildWait.h"

#include "platform/system/Process.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <poll.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace Platform {
namespace {

// Where the system cannot tell the end of a child by a descriptor (before
// Linux 5.3), it is looked for this often.
constexpr std::chrono::milliseconds kLookInterval{50};

// A descriptor that becomes readable when the child ends; -1 when the
// system has none to give.
class ChildEnd {
public:
    explicit ChildEnd(int pid) : fd_(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))) {}
    ~ChildEnd() {
        if (fd_ >= 0) ::close(fd_);
    }
    ChildEnd(const ChildEnd&) = delete;
    ChildEnd& operator=(const ChildEnd&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

int MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Without an application there is no window to paint: the wait blocks.
bool WaitBlocking(int pid, const ChildEnd& end, std::chrono::steady_clock::time_point deadline, int& status) {
    while (!ProcessHasEnded(pid, status)) {
        const int left = MillisecondsLeft(deadline);
        if (left == 0) return false;
        if (end.Fd() >= 0) {
            pollfd ready{end.Fd(), POLLIN, 0};
            ::poll(&ready, 1, left);
        } else {
            std::this_thread::sleep_for(std::min(kLookInterval, std::chrono::milliseconds(left)));
        }
    }
    return true;
}

}  // namespace

bool WaitForChildWhilePainting(int pid, std::chrono::milliseconds limit, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    if (ProcessHasEnded(pid, status)) return true;
    const ChildEnd end(pid);
    if (!QCoreApplication::instance()) return WaitBlocking(pid, end, deadline, status);

    QEventLoop loop;
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer look;
    if (end.Fd() >= 0) {
        notifier = std::make_unique<QSocketNotifier>(end.Fd(), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    } else {
        QObject::connect(&look, &QTimer::timeout, &loop, &QEventLoop::quit);
        look.start(kLookInterval);
    }
    QTimer limitTimer;
    limitTimer.setSingleShot(true);
    limitTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limitTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!ProcessHasEnded(pid, status)) {
        const int left = MillisecondsLeft(deadline);
        if (left == 0) return false;
        // The loop may end before the deadline (a timer that fired a little
        // early, a notice that was not the child's end): each turn waits for
        // what is left, never without a limit.
        limitTimer.start(left);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

}  // namespace Platform
