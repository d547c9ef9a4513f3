#pragma once
// The digit test the library's text handling shares: '0' to '9' only, for
// every char value and whatever the locale.
namespace QzRdCad {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace QzRdCad
