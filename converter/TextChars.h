#pragma once
// The character classes the converters read their text inputs by: plain
// ASCII tests, whatever the C library's locale.

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A space, or a control character below it (tab, line ends, NUL).
constexpr bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The same, DEL counted as a control character too (the Fabmaster files).
constexpr bool IsBlankControlOrDelete(char c) { return IsBlankOrControl(c) || c == '\x7F'; }
