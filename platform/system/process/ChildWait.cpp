// The one wait for a child: blocking, with a limit, or with the windows
// painting meanwhile; a child's end is told by its descriptor, so a wait
// with a limit takes no processor time. A child without one (a system that
// gives none, and no timed wait asked for at its start) is looked at every
// few milliseconds instead, and waited for without painting.
#include "platform/system/process/Process.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <poll.h>
#include <sys/wait.h>

namespace Platform {
namespace {

using WaitClock = std::chrono::steady_clock;

// Milliseconds to the deadline, at least 0; -1 without one.
int MillisecondsTo(const std::optional<WaitClock::time_point>& deadline) {
    if (!deadline) return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - WaitClock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Without a descriptor of the child, how often a wait with a limit looks.
constexpr int kLookEveryMs = 10;
// How long a child told to end is waited for before it is killed outright,
// with its group, and again after that.
constexpr std::chrono::seconds kToldToEndLimit{3};

// Without an application there is no window to paint: the wait blocks.
template <typename Ended>
bool WaitBlocking(int endFd, const std::optional<WaitClock::time_point>& deadline, Ended ended) {
    while (!ended()) {
        int left = MillisecondsTo(deadline);
        if (left == 0) return false;
        if (endFd < 0 && (left < 0 || left > kLookEveryMs)) left = kLookEveryMs;
        pollfd ready{endFd, POLLIN, 0};
        ::poll(&ready, 1, left);
    }
    return true;
}

template <typename Ended>
bool WaitPainting(int endFd, const std::optional<WaitClock::time_point>& deadline, Ended ended) {
    QEventLoop loop;
    QSocketNotifier notifier(endFd, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    QTimer limitTimer;
    limitTimer.setSingleShot(true);
    limitTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limitTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!ended()) {
        const int left = MillisecondsTo(deadline);
        if (left == 0) return false;
        // The loop may end before the deadline (a timer that fired a little
        // early, a notice that was not the child's end): each turn waits for
        // what is left, never past the deadline.
        if (left > 0) limitTimer.start(left);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

}  // namespace

std::optional<int> Child::Wait(const ChildWait& how) {
    if (pid_ <= 0 || ended_) return status_;
    const bool painting = how.paint && QCoreApplication::instance() && endFd_ >= 0;
    if (how.limit < std::chrono::milliseconds::zero() && !painting) {
        Collect(0);
        return status_;
    }
    std::optional<WaitClock::time_point> deadline;
    if (how.limit >= std::chrono::milliseconds::zero()) deadline = WaitClock::now() + how.limit;
    const auto ended = [this] { return Collect(WNOHANG); };
    if (painting ? WaitPainting(endFd_, deadline, ended) : WaitBlocking(endFd_, deadline, ended)) return status_;
    if (how.endAtLimit) EndAndCollect();
    return std::nullopt;
}

// A guard told to end waits for all its program started; one of them that
// no signal reaches (asleep on a network mount that does not answer) would
// hold the guard, and with it this thread, for good. Past the limit the
// guard goes with its group by SIGKILL, which it cannot hold off, and what
// still is not collected then goes to a reaper with the Child.
void Child::EndAndCollect() {
    Kill();
    const auto ended = [this] { return Collect(WNOHANG); };
    if (WaitBlocking(endFd_, WaitClock::now() + kToldToEndLimit, ended) || !ownGroup_) return;
    ::kill(-pid_, SIGKILL);
    WaitBlocking(endFd_, WaitClock::now() + kToldToEndLimit, ended);
}

}  // namespace Platform
