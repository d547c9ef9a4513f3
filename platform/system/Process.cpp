#include "platform/system/Process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Platform {
namespace {

// Only the user reads what the program said.
constexpr mode_t kOutputFileMode = 0600;

int StatusOf(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

int Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
          int* errorNumber, bool ownGroup, const std::string& outputFile = {}) {
    std::vector<std::string> words;
    words.reserve(args.size() + 1);
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (!outputFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         kOutputFileMode);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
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
    int flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (ownGroup) {
        flags |= POSIX_SPAWN_SETPGROUP;
        posix_spawnattr_setpgroup(&attr, 0);
    }
    posix_spawnattr_setflags(&attr, static_cast<short>(flags));

    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        if (errorNumber) *errorNumber = rc;
        return -1;
    }
    return pid;
}

}  // namespace

int StartProcess(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                 int* errorNumber) {
    return Spawn(program, args, folder, errorNumber, false);
}

int StartProcessGroup(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                      int* errorNumber, const std::string& outputFile) {
    return Spawn(program, args, folder, errorNumber, true, outputFile);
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
