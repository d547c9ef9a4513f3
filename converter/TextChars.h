#pragma once
// The character classes the converters read their text inputs by: plain
// ASCII tests, whatever the C library's locale.
#include "platform/system/text/Blanks.h"

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A space or a control character below it (tab, line ends, NUL), and DEL
// too (the Fabmaster files).
constexpr bool IsBlankControlOrDelete(char c) { return Platform::IsBlankOrControl(c) || c == '\x7F'; }
