#pragma once
// What a child's guard does when it goes: it ends every process its program
// started, in the program's group or out of it. The guard is a subreaper,
// so each process whose parent ends comes to it, whatever group or session
// it moved to. Made of system calls alone: the guard is a fork of a
// process with threads, where a lock another thread held stays held.
#include <sys/types.h>

namespace Platform::Detail {

// Kills the calling process's children until it has none left, a
// generation at a time (the children of each one killed come to it in
// turn), collecting each. `program`'s raw wait status goes into
// programStatus when it is among them. False, with nothing done, where the
// kernel cannot list a process's children.
bool EndDescendants(pid_t program, int& programStatus);

}  // namespace Platform::Detail
