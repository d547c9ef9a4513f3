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
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <optional>
#include <sstream>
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

// A hash of the whole screen's pixels.
std::uint64_t ScreenHash(Display* display) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes {};
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return 0;
    std::uint64_t hash = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(image->data);
    const long size = static_cast<long>(image->bytes_per_line) * image->height;
    for (long i = 0; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        for (int b = 0; b < 8; ++b) word |= static_cast<std::uint64_t>(bytes[i + b]) << (8 * b);
        hash = (hash ^ word) * 1099511628211ull;
    }
    XDestroyImage(image);
    return hash;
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
    auto program = ReadProgram(pid);
    std::uint64_t screen = ScreenHash(display);
    auto quietSince = Clock::now();
    int status = 1;
    while (program) {
        std::this_thread::sleep_for(kSampleInterval);
        const auto now = Clock::now();
        const auto next = ReadProgram(pid);
        if (!next) {
            status = 2;
            break;
        }
        const std::uint64_t nextScreen = ScreenHash(display);
        if (next->running || !(*next == *program) || nextScreen != screen) quietSince = now;
        else if (now - quietSince >= quiet) {
            status = 0;
            break;
        }
        program = next;
        screen = nextScreen;
        if (now >= deadline) break;
    }
    if (!program) status = 2;
    XCloseDisplay(display);
    return status;
}
