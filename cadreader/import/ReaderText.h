#pragma once
// Small text helpers of the CAD readers: cuts, words and substring tests on
// the lines and words a ReaderStream gives.
#include <cstddef>
#include <string_view>

namespace QzRdCad {

// What a line read with its CR LF end counts in length tests.
inline constexpr std::size_t kCrLfLength = 2;

// The text up to the first occurrence of the marker (all of it without one).
std::string_view CutAt(std::string_view text, std::string_view marker);

// The first word of the text, up to a blank or tab, its leading blanks and
// tabs dropped; the text then starts right after the word.
std::string_view TakeWord(std::string_view& text);

// The text without the CR and LF characters at its end.
std::string_view WithoutLineEnd(std::string_view line);

// The first `length` characters of the text.
inline std::string_view CutTo(std::string_view text, std::size_t length) { return text.substr(0, length); }

}  // namespace QzRdCad
