#pragma once
// The byte classes that separate words in the text files the readers take,
// and the trims built on them. Plain byte tests, whatever the C library's
// locale says: a byte of 0x80 or above is never blank, so the trail bytes of
// a double-byte character are never cut.
#include <string_view>

namespace Platform {

// A blank: space or tab, what separates the words of a line.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// White space as scanf's "%s" skips it: blank, tab, CR, LF, vertical tab and
// form feed.
constexpr bool IsScanSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A space or a control byte below it (tab, line ends, NUL), what the class
// library's Trim drops.
constexpr bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The same or DEL, which some CAD tools' text files carry among the blanks.
constexpr bool IsBlankControlOrDelete(char c) { return IsBlankOrControl(c) || c == '\x7F'; }

// The text without its leading blanks and tabs.
constexpr std::string_view TrimLeadingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

// The text without the blanks and tabs at either end.
constexpr std::string_view TrimBlanks(std::string_view text) {
    text = TrimLeadingBlanks(text);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The text without the spaces and control bytes at either end.
constexpr std::string_view TrimBlanksAndControls(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace Platform
