// idle_probe PID QUIET_MS DEADLINE_MS: waits until the program PID (or "-"
// for none) and the screen are idle, for the smoke tests' settle. Idle is: for QUIET_MS on end,
// no thread of PID ran or waited to run, and the screen's pixels stayed the
// same. A program that only waits for a timer of less than QUIET_MS is not
// idle yet: the timer's work comes within the quiet span and starts it
// again; a thread whose timer is due but not yet given a processor counts as
// running, so a loaded machine does not fool it, and so does one that sleeps
// a fixed time between two steps of its work.
// Exit status: 0 idle, 1 not idle by DEADLINE_MS, 2 the program ended or no
// display.
#include "ScreenChanges.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/syscall.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kSampleInterval = std::chrono::milliseconds(40);
// In place of a PID: the screen alone, for a program that works on a timer
// while a mouse button is held down.
const std::string kNoProgram = "-";

struct ProgramState {
    std::uint64_t runNs = 0;  // processor time of all threads
    bool running = false;     // a thread runs, waits for a processor or sleeps a fixed time
    bool operator==(const ProgramState&) const = default;
};

// The threads' run time (schedstat, in ns, exact unlike the tick counts of
// stat) and states; nothing when the program is gone.
std::optional<ProgramState> ReadProgram(const std::string& pid) {
    if (pid == kNoProgram) return ProgramState {};
    const std::string tasks = "/proc/" + pid + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (!dir) return std::nullopt;
    ProgramState state;
    bool any = false;
    while (dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        const std::string task = tasks + "/" + entry->d_name;
        // A thread that sleeps a fixed time between two steps of its work.
        std::ifstream syscallFile(task + "/syscall");
        long number = -1;
        if (syscallFile >> number && (number == SYS_nanosleep || number == SYS_clock_nanosleep))
            state.running = true;
        std::ifstream schedstat(task + "/schedstat");
        std::uint64_t ns = 0;
        if (schedstat >> ns) state.runNs += ns;
        std::ifstream statFile(task + "/stat");
        std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
        // The state follows the command name, which is in parentheses and may hold spaces.
        const auto close = stat.rfind(')');
        if (close != std::string::npos && close + 2 < stat.size()) {
            const char s = stat[close + 2];
            if (s == 'R' || s == 'D') state.running = true;
            if (s != 'Z' && s != 'X') any = true;
        }
    }
    ::closedir(dir);
    if (!any) return std::nullopt;
    return state;
}

// 0 idle, 1 not by the deadline, 2 the program ended.
int AwaitIdle(Display* display, const std::string& pid, Clock::duration quiet, Clock::time_point deadline) {
    auto program = ReadProgram(pid);
    if (!program) return 2;
    ScreenChanges screen(display);
    auto quietSince = Clock::now();
    for (;;) {
        std::this_thread::sleep_for(kSampleInterval);
        const auto now = Clock::now();
        const auto next = ReadProgram(pid);
        if (!next) return 2;
        const bool drawn = screen.Changed();
        if (next->running || !(*next == *program) || drawn) quietSince = now;
        else if (now - quietSince >= quiet) return 0;
        program = next;
        if (now >= deadline) return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: idle_probe PID QUIET_MS DEADLINE_MS\n");
        return 2;
    }
    const std::string pid = argv[1];
    const auto quiet = std::chrono::milliseconds(std::atol(argv[2]));
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::atol(argv[3]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "idle_probe: no display\n");
        return 2;
    }
    const int status = AwaitIdle(display, pid, quiet, deadline);
    XCloseDisplay(display);
    return status;
}
