#pragma once
// Native child processes: one start (StartChild) from an argument vector,
// never through a shell, and one wait (Child::Wait); every child is waited
// for, by its owner or by a reaper, so none is left behind as a zombie.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// Bounds the system keeps a child to, from its first instruction on; 0 is no
// bound. Past its address space an allocation fails; past its file size a
// write ends it with SIGXFSZ; past its processor time it is killed.
struct ChildLimits {
    std::uint64_t addressSpaceBytes = 0;
    std::uint64_t fileSizeBytes = 0;
    std::uint64_t processorSeconds = 0;
};

struct ChildOptions {
    // The working folder, a native path; empty for ours.
    std::string folder;
    // The child in a process group of its own, led by a small guard of ours
    // that waits for the program and ends with its status. Whatever the
    // program started and left, in its group or in a group or session of
    // its own, the guard ends before it goes. When the thread that started
    // it ends (this process killed, say), the guard ends the program and
    // all of that, so nothing of it outlives us; an ended wait or a Child
    // dropped unwaited ends them too. There is no group without the guard:
    // it would outlive a killed station.
    bool ownGroup = false;
    // A native path: the child's standard output and error go into it,
    // created new or emptied; what the program said, for the user when it
    // fails.
    std::string outputFile;
    // The bounds of the program and of whatever it starts in turn.
    ChildLimits limits;
    // The child will be waited for with a limit or with the windows
    // painting, which learn of its end through a descriptor of it: where
    // the system gives none, such a child is not started (Error() tells
    // why). Any other child starts without one.
    bool timedWait = false;
};

inline constexpr std::chrono::milliseconds kWaitForever{-1};

struct ChildWait {
    // How long to wait; zero only looks.
    std::chrono::milliseconds limit = kWaitForever;
    // The windows paint and run their timers meanwhile, but take no input,
    // which waits until the child is done, so no command can start in the
    // middle of the one waiting.
    bool paint = false;
    // At the limit the child is killed, with its group when it has one,
    // and collected; the wait for that end is itself bounded to a few
    // seconds.
    bool endAtLimit = false;
};

// A started child, or the reason it did not start. Dropped before its end,
// a child of its own group is ended with the group; any other runs on and a
// reaper collects it.
class Child {
public:
    Child() = default;
    ~Child();
    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;

    bool Started() const { return pid_ > 0; }
    // The system's error number when it did not start.
    int Error() const { return error_; }
    // It did not start because the search found no program: a bare name on
    // no absolute folder of PATH, or nothing at the path given.
    bool ProgramMissing() const { return missing_; }
    int Pid() const { return pid_; }

    // The exit status once the child has ended (128 + the signal number when
    // a signal ended it, -1 when it was not started or not ours to wait
    // for); empty when the limit passed first. A child started without
    // timedWait may have no descriptor to learn of its end by: a wait of it
    // with a limit looks every few milliseconds, and one that would paint
    // blocks.
    std::optional<int> Wait(const ChildWait& how = {});

private:
    friend Child StartChild(const std::string&, const std::vector<std::string>&, const ChildOptions&);
    Child(int pid, int endFd, bool ownGroup) : pid_(pid), endFd_(endFd), ownGroup_(ownGroup) {}
    static Child NotStarted(int error, bool missing = false);
    bool Collect(int waitFlags);
    void Kill();
    // Kill, then the wait for its end, bounded: a group whose guard does
    // not end in time is killed whole. Not collected when even that does
    // not end it.
    void EndAndCollect();
    void Release();

    int pid_ = -1;
    int error_ = 0;
    bool missing_ = false;
    // Readable once the child has ended.
    int endFd_ = -1;
    bool ownGroup_ = false;
    bool ended_ = false;
    int status_ = -1;
};

// Starts program (a path, from our folder, or a bare name looked up in the
// absolute folders of PATH, as the system's own search does but never
// through a shell) with args after argv[0].
Child StartChild(const std::string& program, const std::vector<std::string>& args, const ChildOptions& options = {});

}  // namespace Platform
