#pragma once
// The digit test the converters read their text inputs by: a plain ASCII
// test, whatever the C library's locale.

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
