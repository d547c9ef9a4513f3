#include "platform/system/Process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Platform {
namespace {

// Only the user reads what the program said.
constexpr mode_t kOutputFileMode = 0600;
// What the guard of a group gets when the thread that started it ends, and
// the signals that end the group whoever sends them.
constexpr int kParentEndSignal = SIGTERM;
constexpr int kGroupEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int kNotRunStatus = 127;

int StatusOf(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

// argv for exec: the program's name, then the arguments, then null.
class ArgumentVector {
public:
    ArgumentVector(const std::string& program, const std::vector<std::string>& args) {
        words_.reserve(args.size() + 1);
        words_.push_back(program);
        words_.insert(words_.end(), args.begin(), args.end());
        for (auto& word : words_) pointers_.push_back(word.data());
        pointers_.push_back(nullptr);
    }
    char** Get() { return pointers_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
};

int Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
          int* errorNumber) {
    ArgumentVector argv(program, args);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // The child starts with default signal handling and nothing blocked,
    // whatever this process (Qt, the sanitizers) changed.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));

    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv.Get(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        if (errorNumber) *errorNumber = rc;
        return -1;
    }
    return pid;
}

// The file execvp would run for program: a path as it stands, a bare name
// the first executable file of that name in PATH. Empty with the error
// execvp would give (ENOENT, or EACCES for a file it may not run).
std::string FoundProgram(const std::string& program, int& error) {
    if (program.find('/') != std::string::npos) return program;
    const char* searchPath = std::getenv("PATH");
    const std::string folders = searchPath ? searchPath : "/usr/local/bin:/usr/bin:/bin";
    error = ENOENT;
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + program;
        struct stat info {};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
            error = EACCES;
        }
        start = end + 1;
    }
    return {};
}

void SetLimit(int resource, std::uint64_t amount) {
    if (amount == 0) return;
    const rlimit limit{static_cast<rlim_t>(amount), static_cast<rlim_t>(amount)};
    ::setrlimit(resource, &limit);
}

[[noreturn]] void TellAndEnd(int report, int error) {
    [[maybe_unused]] const ssize_t told = ::write(report, &error, sizeof error);
    ::_exit(kNotRunStatus);
}

// The program itself, in the guard's group: its signals as a fresh
// process has them, its limits, folder and output, then the exec.
[[noreturn]] void RunProgram(const std::string& path, char** argv, const std::string& folder,
                             const std::string& outputFile, const ChildLimits& limits, int report) {
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    SetLimit(RLIMIT_AS, limits.addressSpaceBytes);
    SetLimit(RLIMIT_FSIZE, limits.fileSizeBytes);
    SetLimit(RLIMIT_CPU, limits.processorSeconds);
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) TellAndEnd(report, errno);
    if (!outputFile.empty()) {
        const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, kOutputFileMode);
        if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(out, STDERR_FILENO) < 0) TellAndEnd(report, errno);
        if (out > STDERR_FILENO) ::close(out);
    }
    ::execve(path.c_str(), argv, environ);
    TellAndEnd(report, errno);
}

// The group's leader: starts the program, then waits for it and ends with
// its status (a signal's as 128 + its number, as StatusOf tells it). When
// the thread that started the guard ends, or a signal to end comes, it
// kills the whole group, itself last: the program and all it started end
// with us, whatever they do with signals.
[[noreturn]] void GuardGroup(pid_t parent, const std::string& path, char** argv, const std::string& folder,
                             const std::string& outputFile, const ChildLimits& limits, int report) {
    // Every signal waits for sigwaitinfo below; the program unblocks its own.
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_SETMASK, &all, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGCHLD, SIG_DFL);
    ::prctl(PR_SET_PDEATHSIG, kParentEndSignal);
    // A parent that ended before the line above sends nothing: nobody is
    // left to wait for the program.
    if (::getppid() != parent) ::_exit(kNotRunStatus);
    // _Fork: no handlers of a process that had threads run in this one.
    const pid_t program = ::_Fork();
    if (program == 0) RunProgram(path, argv, folder, outputFile, limits, report);
    if (program < 0) TellAndEnd(report, errno);
    // The guard holds nothing of ours open: the parent reads the report to
    // its end, and no pipe or lock of the parent lasts in here.
    ::close(report);
    ::close_range(0, ~0U, 0);
    sigset_t waited;
    sigemptyset(&waited);
    sigaddset(&waited, SIGCHLD);
    for (const int end : kGroupEndSignals) sigaddset(&waited, end);
    for (;;) {
        const int got = ::sigwaitinfo(&waited, nullptr);
        if (got == SIGCHLD) {
            int raw = 0;
            if (::waitpid(program, &raw, WNOHANG) == program) ::_exit(StatusOf(raw) & 0xFF);
        } else if (got > 0) {
            ::kill(0, SIGKILL);
        }
    }
}

// A guard leading a group of its own (GuardGroup), bound by the limits.
// Between fork and exec the children make only system calls: another
// thread of ours may hold a lock they would wait for forever. A pipe closed
// by the exec tells the parent whether the exec failed, and why.
int ForkGroupLeader(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                    int* errorNumber, const std::string& outputFile, const ChildLimits& limits) {
    const auto fail = [errorNumber](int error) {
        if (errorNumber) *errorNumber = error;
        return -1;
    };
    int searchError = 0;
    const std::string path = FoundProgram(program, searchError);
    if (path.empty()) return fail(searchError);
    ArgumentVector argv(program, args);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return fail(errno);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return fail(error);
    }
    if (pid == 0) {
        ::close(report[0]);
        ::setpgid(0, 0);
        GuardGroup(parent, path, argv.Get(), folder, outputFile, limits, report[1]);
    }
    // Set from both sides, so that the group exists before either goes on.
    ::setpgid(pid, pid);
    ::close(report[1]);
    int childError = 0;
    ssize_t got;
    do got = ::read(report[0], &childError, sizeof childError);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof childError)) {
        WaitForProcess(pid);
        return fail(childError);
    }
    return pid;
}

}  // namespace

int StartProcess(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                 int* errorNumber) {
    return Spawn(program, args, folder, errorNumber);
}

int StartProcessGroup(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                      int* errorNumber, const std::string& outputFile, const ChildLimits& limits) {
    return ForkGroupLeader(program, args, folder, errorNumber, outputFile, limits);
}

void EndProcessGroup(int pid) {
    if (pid <= 0) return;
    ::kill(-pid, SIGKILL);
    WaitForProcess(pid);
}

int WaitForProcess(int pid) {
    int raw = 0;
    for (;;) {
        if (::waitpid(pid, &raw, 0) == pid) return StatusOf(raw);
        if (errno != EINTR) return -1;
    }
}

bool ProcessHasEnded(int pid, int& status) {
    int raw = 0;
    pid_t got;
    do got = ::waitpid(pid, &raw, WNOHANG);
    while (got < 0 && errno == EINTR);
    if (got == pid) { status = StatusOf(raw); return true; }
    if (got < 0) { status = -1; return true; }   // not ours (any more)
    return false;
}

void ReleaseProcess(int pid) {
    if (pid <= 0) return;
    std::thread([pid] { WaitForProcess(pid); }).detach();
}

}  // namespace Platform
