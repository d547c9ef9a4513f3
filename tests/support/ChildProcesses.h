#pragma once
// Waiting on the programs that a test started without a handle to wait on
// (WinExec, a run that does not wait, what a child started in turn).
#include <chrono>
#include <string>

// Blocks on the children themselves, leaving each for the layer's reaper to
// collect; true once no child of this process is left, ended or not. False
// when an ended child is not collected within five seconds.
bool NoChildProcessLeft();

// A process that has ended: gone, or a zombie that nobody has collected yet.
bool ProcessHasEnded(int pid);
// Whether the process ends within the limit; the kill of a group is sent,
// not waited for, so its members may take a moment to go.
bool ProcessEndsWithin(int pid, std::chrono::seconds limit);

// The text of a file that another process writes (its pid, say), once it
// ends in a line break; empty when it did not come within a minute.
std::string LineFrom(const std::string& file);
