#pragma once
// Native child processes: started from an argument vector, never through a
// shell; every child is waited for, by its owner or by a reaper, so none is
// left behind as a zombie.
#include <cstdint>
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

// Starts program (a path, or a bare name looked up in PATH) with args after
// argv[0]; folder is the working folder, empty for ours. Returns the process
// id, or -1 with the system's error number in *errorNumber.
int StartProcess(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                 int* errorNumber = nullptr);

// As StartProcess, with the child in a process group of its own, so that
// EndProcessGroup reaches whatever it starts in turn. The group's leader is
// a small guard of ours that waits for the program and ends with its status;
// when the thread that started it ends (this process killed, say), the
// guard ends the whole group, so nothing of it outlives us. With an output
// file (a native path), the child's standard output and error go into it,
// created new or emptied: what the program said, for the user when it fails.
// With limits, the child is bound by them (and whatever it starts in turn).
int StartProcessGroup(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                      int* errorNumber = nullptr, const std::string& outputFile = {}, const ChildLimits& limits = {});

// Kills the group of a StartProcessGroup child and waits for the child.
void EndProcessGroup(int pid);

// Blocks until the child ends. Returns its exit status, 128 + the signal
// number when a signal ended it, -1 when pid is not a child of ours.
int WaitForProcess(int pid);

// True when the child has ended, with its status as WaitForProcess gives it.
bool ProcessHasEnded(int pid, int& status);

// Hands a child that nobody will wait for to a reaper.
void ReleaseProcess(int pid);

}  // namespace Platform
