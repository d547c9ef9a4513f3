// window_wait: the smoke tests' waits for a window, in one process that the
// X server wakes on each change of the windows.
//   window_wait shown SECONDS PATTERN [PID]: prints the first visible window
//     whose whole name matches; ends early, without one, once PID has ended
//     (an empty PID is one that has ended).
//   window_wait gone SECONDS PATTERN: until no visible window's name matches.
//   window_wait new SECONDS PID [ID...]: prints the first visible window of
//     PID that is none of the IDs, once one shows; ends early, without one,
//     once PID has ended.
// Windows are found and names matched as `xdotool search --onlyvisible` does.
// Exit status: 0 it came, 1 not by SECONDS, 2 bad arguments or no display.
#include "WindowSearch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <set>
#include <signal.h>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;
// How often a wait for a window of a program looks whether the program still runs.
constexpr Milliseconds kProgramCheck(100);
// The windows are walked again this often even without an event.
constexpr Milliseconds kRescan(1000);

// A window may go between the walk's requests: its errors are expected.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

bool ProgramRuns(const std::string& pid) {
    char* end = nullptr;
    const long number = std::strtol(pid.c_str(), &end, 10);
    return !pid.empty() && *end == '\0' && number > 0 && ::kill(static_cast<pid_t>(number), 0) == 0;
}

// Waits up to `timeout` for events, and reads them all; whether any came.
bool AwaitChanges(Display* display, Milliseconds timeout) {
    XFlush(display);
    if (!XPending(display)) {
        pollfd watched {ConnectionNumber(display), POLLIN, 0};
        const int ms = static_cast<int>(std::max<Milliseconds::rep>(0, timeout.count()));
        if (::poll(&watched, 1, ms) <= 0 || !XPending(display)) return false;
    }
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
    return true;
}

struct Request {
    std::string mode;
    Milliseconds seconds {};
    std::optional<NamePattern> pattern;
    std::optional<std::string> program;
    std::set<Window> known;
};

bool ParseArguments(int argc, char** argv, Request& request) {
    if (argc < 4) return false;
    request.mode = argv[1];
    char* end = nullptr;
    const double seconds = std::strtod(argv[2], &end);
    if (*end != '\0' || seconds < 0) return false;
    request.seconds = Milliseconds(static_cast<long>(seconds * 1000));
    if (request.mode == "shown" && argc <= 5) {
        request.pattern.emplace(argv[3]);
        if (argc == 5) request.program = argv[4];
    } else if (request.mode == "gone" && argc == 4) {
        request.pattern.emplace(argv[3]);
    } else if (request.mode == "new") {
        request.program = argv[3];
        for (int i = 4; i < argc; ++i) request.known.insert(std::strtoul(argv[i], nullptr, 10));
    } else {
        return false;
    }
    return !request.pattern || request.pattern->valid();
}

// The window waited for, when it is there (for gone: the root, once none is).
std::optional<Window> Look(Display* display, const Request& request) {
    const std::vector<Window> windows = VisibleWindows(display);
    if (request.mode == "new") {
        const pid_t pid = static_cast<pid_t>(std::atol(request.program->c_str()));
        if (pid <= 0) return std::nullopt;
        for (const Window window : windows)
            if (!request.known.count(window) && WindowPid(display, window) == pid) return window;
        return std::nullopt;
    }
    for (const Window window : windows) {
        if (!request.pattern->Matches(display, window)) continue;
        if (request.mode == "shown") return window;
        return std::nullopt;
    }
    if (request.mode == "gone") return DefaultRootWindow(display);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    if (!ParseArguments(argc, argv, request)) {
        std::fprintf(stderr,
                     "usage: window_wait shown SECONDS PATTERN [PID] | gone SECONDS PATTERN | new SECONDS PID [ID...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_wait: no display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const bool watchProgram = request.program.has_value();
    const auto deadline = Clock::now() + request.seconds;
    int status = 1;
    for (;;) {
        const auto lookedAt = Clock::now();
        if (const std::optional<Window> window = Look(display, request)) {
            if (request.mode != "gone") std::printf("%lu\n", *window);
            status = 0;
            break;
        }
        if (lookedAt >= deadline || (watchProgram && !ProgramRuns(*request.program))) break;
        // Until a change of the windows, the deadline or the next look at the program.
        for (;;) {
            const auto now = Clock::now();
            auto wake = std::min({deadline, lookedAt + kRescan, watchProgram ? now + kProgramCheck : deadline});
            if (AwaitChanges(display, std::chrono::duration_cast<Milliseconds>(wake - now) + Milliseconds(1)))
                break;
            const auto after = Clock::now();
            if (after >= deadline || after - lookedAt >= kRescan) break;
            if (watchProgram && !ProgramRuns(*request.program)) break;
        }
    }
    XCloseDisplay(display);
    return status;
}
