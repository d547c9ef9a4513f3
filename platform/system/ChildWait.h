#pragma once
// Waiting for a child process while the program's windows go on: the event
// loop paints and runs timers but takes no input, which waits until the
// child is done, so no command can start in the middle of the one waiting.
#include <chrono>

namespace Platform {

// True when the child ended within the limit, with its status as
// WaitForProcess gives it; false when the limit passed first, the child
// still running.
bool WaitForChildWhilePainting(int pid, std::chrono::milliseconds limit, int& status);

}  // namespace Platform
