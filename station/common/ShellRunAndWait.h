#pragma once
// An outside program run to its end from a writer: no pending window
// messages are processed first and no window owns the start.
#include "platform/system/text/AnsiString.h"

#include <vector>

// Starts the program with its arguments one by one (a filled-in path stays
// one argument) and waits until its process ends. False when it could not be
// started.
bool ShellRunAndWait(const AnsiString& file, const std::vector<AnsiString>& args);
