#pragma once
// Waiting on the programs that a test started without a handle to wait on
// (WinExec, a run that does not wait).

// Blocks on the children themselves, leaving each for the layer's reaper to
// collect; true once no child of this process is left, ended or not. False
// when an ended child is not collected within five seconds.
bool NoChildProcessLeft();
