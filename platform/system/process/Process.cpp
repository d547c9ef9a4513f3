#include "platform/system/process/Process.h"

#include "platform/system/process/Descendants.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace Platform {
namespace {

// Only the user reads what the program said.
constexpr mode_t kOutputFileMode = 0600;
// What the guard of a group gets when the thread that started it ends, or
// when it is to end the group, and the signals that end the group whoever
// sends them.
constexpr int kGuardEndSignal = SIGTERM;
constexpr int kGroupEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int kNotRunStatus = 127;
constexpr int kSignalStatusBase = 128;
// Where a bare name is looked for when PATH is not set.
constexpr char kDefaultSearchPath[] = "/usr/local/bin:/usr/bin:/bin";

int ChildStatusOf(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return kSignalStatusBase + WTERMSIG(raw);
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

struct FoundProgram {
    std::string path;
    // Empty path: the error the search gave (ENOENT, or EACCES for a file it
    // may not run), and whether it found no file at all.
    int error = 0;
    bool missing = false;
};

// The file the system's search would run for program, as an absolute path,
// since the child changes to its own folder before it runs it: a path from
// our folder, a bare name the first executable file of that name in an
// absolute folder of PATH. An empty or relative entry of PATH names no
// folder the child would agree on, and is passed over. Done here, never by
// exec's own search, which hands a file it cannot run as a program to the
// shell.
FoundProgram FindProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        std::error_code made;
        const std::string path = std::filesystem::absolute(program, made).string();
        if (made) return {{}, made.value(), false};
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            const int error = errno;
            return {{}, error, error == ENOENT || error == ENOTDIR};
        }
        return {path, 0, false};
    }
    const char* searchPath = std::getenv("PATH");
    const std::string folders = searchPath ? searchPath : kDefaultSearchPath;
    FoundProgram found{{}, ENOENT, true};
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder.front() != '/') continue;
        const std::string candidate = folder + "/" + program;
        struct stat info {};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            if (::access(candidate.c_str(), X_OK) == 0) return {candidate, 0, false};
            found.error = EACCES;
            found.missing = false;
        }
    }
    return found;
}

// What the forked side needs, made before the fork: between fork and exec
// only system calls are made, since another thread of ours may hold a lock
// (the allocator's, say) that the child would wait for forever.
struct ProgramRun {
    const char* path;
    char** argv;
    const char* folder;       // null: ours
    const char* outputFile;   // null: ours
    ChildLimits limits;
    int report;               // where a failure before the exec is told
};

void SetLimit(int resource, std::uint64_t amount) {
    if (amount == 0) return;
    const rlimit limit{static_cast<rlim_t>(amount), static_cast<rlim_t>(amount)};
    ::setrlimit(resource, &limit);
}

[[noreturn]] void TellAndEnd(int report, int error) {
    [[maybe_unused]] const ssize_t told = ::write(report, &error, sizeof error);
    ::_exit(kNotRunStatus);
}

// The program itself: its signals as a fresh process has them (whatever Qt
// or the sanitizers changed here), its limits, folder and output, then the
// exec, which closes the report.
[[noreturn]] void RunProgram(const ProgramRun& run) {
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGCHLD, SIG_DFL);
    SetLimit(RLIMIT_AS, run.limits.addressSpaceBytes);
    SetLimit(RLIMIT_FSIZE, run.limits.fileSizeBytes);
    SetLimit(RLIMIT_CPU, run.limits.processorSeconds);
    if (run.folder && ::chdir(run.folder) != 0) TellAndEnd(run.report, errno);
    if (run.outputFile) {
        const int out = ::open(run.outputFile, O_WRONLY | O_CREAT | O_TRUNC, kOutputFileMode);
        if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(out, STDERR_FILENO) < 0) TellAndEnd(run.report, errno);
        if (out > STDERR_FILENO) ::close(out);
    }
    ::execve(run.path, run.argv, environ);
    TellAndEnd(run.report, errno);
}

// The group's leader: starts the program, then waits for it and ends with
// its status (a signal's as 128 + its number, as ChildStatusOf tells it).
// It is the program's subreaper: whatever the program started and left
// comes to it, whatever group or session it moved to, and it ends all of
// that before it goes. When the thread that started the guard ends, or a
// signal to end comes, it ends the program too, and then itself by SIGKILL:
// the program and all it started end with us, whatever they do with
// signals.
[[noreturn]] void GuardGroup(pid_t parent, const ProgramRun& run) {
    ::setpgid(0, 0);
    // Every signal waits for sigwaitinfo below; the program unblocks its own.
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_SETMASK, &all, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGCHLD, SIG_DFL);
    ::prctl(PR_SET_PDEATHSIG, kGuardEndSignal);
    // A parent that ended before the line above sends nothing: nobody is
    // left to wait for the program.
    if (::getppid() != parent) ::_exit(kNotRunStatus);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    // _Fork: no handlers of a process that had threads run in this one.
    const pid_t program = ::_Fork();
    if (program == 0) RunProgram(run);
    if (program < 0) TellAndEnd(run.report, errno);
    // The guard holds nothing of ours open: the parent reads the report to
    // its end, and no pipe or lock of the parent lasts in here.
    ::close(run.report);
    ::close_range(0, ~0U, 0);
    sigset_t waited;
    sigemptyset(&waited);
    sigaddset(&waited, SIGCHLD);
    for (const int end : kGroupEndSignals) sigaddset(&waited, end);
    for (;;) {
        const int got = ::sigwaitinfo(&waited, nullptr);
        int raw = 0;
        if (got == SIGCHLD) {
            // The program, or something of it that came to the guard.
            pid_t ended;
            while ((ended = ::waitpid(-1, &raw, WNOHANG)) > 0 && ended != program) {}
            if (ended != program) continue;
            // Where the kernel lists no children, what the program left runs on.
            Detail::EndDescendants(program, raw);
            ::_exit(ChildStatusOf(raw) & 0xFF);
        } else if (got > 0) {
            // Where the kernel lists no children, the group at least ends.
            if (!Detail::EndDescendants(program, raw)) ::kill(0, SIGKILL);
            ::kill(::getpid(), SIGKILL);
        }
    }
}

}  // namespace

Child StartChild(const std::string& program, const std::vector<std::string>& args, const ChildOptions& options) {
    const FoundProgram found = FindProgram(program);
    if (found.path.empty()) return Child::NotStarted(found.error, found.missing);
    ArgumentVector argv(program, args);
    // A pipe closed by the exec tells whether the exec failed, and why.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return Child::NotStarted(errno);
    const ProgramRun run{found.path.c_str(),
                         argv.Get(),
                         options.folder.empty() ? nullptr : options.folder.c_str(),
                         options.outputFile.empty() ? nullptr : options.outputFile.c_str(),
                         options.limits,
                         report[1]};
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return Child::NotStarted(error);
    }
    if (pid == 0) {
        ::close(report[0]);
        if (options.ownGroup) GuardGroup(parent, run);
        RunProgram(run);
    }
    // Set from both sides, so that the group exists before either goes on.
    if (options.ownGroup) ::setpgid(pid, pid);
    ::close(report[1]);
    // Taken while the child is ours and not yet collected, so the
    // descriptor can name no other process.
    // (By its number: this library's header of it lacks C linkage.)
    const int endFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    const int endFdError = errno;
    int childError = 0;
    ssize_t got;
    do got = ::read(report[0], &childError, sizeof childError);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    Child child(pid, endFd, options.ownGroup);
    if (got == static_cast<ssize_t>(sizeof childError)) {
        child.Wait();
        return Child::NotStarted(childError);
    }
    // Without the descriptor no wait could keep a limit or let the windows
    // paint; any other wait does without it.
    if (endFd < 0 && options.timedWait) {
        child.EndAndCollect();
        return Child::NotStarted(endFdError);
    }
    return child;
}

Child Child::NotStarted(int error, bool missing) {
    Child child;
    child.error_ = error;
    child.missing_ = missing;
    return child;
}

Child::~Child() { Release(); }

Child::Child(Child&& other) noexcept { *this = std::move(other); }

Child& Child::operator=(Child&& other) noexcept {
    if (this != &other) {
        Release();
        pid_ = std::exchange(other.pid_, -1);
        error_ = other.error_;
        missing_ = other.missing_;
        endFd_ = std::exchange(other.endFd_, -1);
        ownGroup_ = other.ownGroup_;
        ended_ = other.ended_;
        status_ = other.status_;
    }
    return *this;
}

bool Child::Collect(int waitFlags) {
    int raw = 0;
    pid_t got;
    do got = ::waitpid(pid_, &raw, waitFlags);
    while (got < 0 && errno == EINTR);
    if (got == 0) return false;
    // Not ours (any more) when the wait fails.
    status_ = got == pid_ ? ChildStatusOf(raw) : -1;
    ended_ = true;
    if (endFd_ >= 0) ::close(std::exchange(endFd_, -1));
    return true;
}

// The guard of a group is told to end: it ends the program and all it
// started, wherever they moved, and then itself by SIGKILL. A SIGKILL to the
// group would leave what moved out of it to run on.
void Child::Kill() {
    if (pid_ > 0 && !ended_) ::kill(pid_, ownGroup_ ? kGuardEndSignal : SIGKILL);
}

void Child::Release() {
    if (pid_ > 0 && !ended_) {
        if (ownGroup_) Kill();
        std::thread([reaped = std::move(*this)]() mutable { reaped.Wait(); }).detach();
        return;
    }
    if (endFd_ >= 0) ::close(std::exchange(endFd_, -1));
    pid_ = -1;
}

}  // namespace Platform
