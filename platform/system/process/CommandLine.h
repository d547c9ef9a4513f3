#pragma once
// Parameter text split into arguments by the Windows command-line rules, so
// that a quoted path with blanks stays one argument.
#include "platform/system/text/AnsiString.h"

#include <string_view>
#include <vector>

namespace Platform {

// Blanks and tabs separate arguments outside quotes; quotes group and are
// removed; "" inside quotes is one quote; backslashes are literal except
// before a quote: 2n of them give n and the quote groups, 2n+1 give n and a
// literal quote. The trail bytes of double-byte characters are never taken
// for a backslash.
std::vector<AnsiString> SplitCommandLineArguments(std::string_view text);

// The program name at the start of a whole command line: up to the closing
// quote when it starts with one, else up to the first blank. rest receives
// the text after it.
AnsiString SplitProgramName(std::string_view commandLine, std::string_view* rest);

}  // namespace Platform
