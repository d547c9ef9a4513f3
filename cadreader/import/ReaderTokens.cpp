/*
 * Splits reader lines into tokens and tests or converts the numbers in them, keeping no state
 * between calls. NextToken ends a token at a blank only, while its neighbours also stop at a tab,
 * so they can disagree on a tabbed line.
 */
#include "cadreader/import/ReaderTokens.h"

#include "cadreader/DigitChar.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/text/Blanks.h"

#include <charconv>
#include <system_error>

namespace QzRdCad {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// The text must end in NUL. Null is passed through, so calls can be chained without a test between
// them.
const char* SkipToNextToken(const char* position) {
    if (!position) return nullptr;
    const char* p = position;
    while (*p != '\0' && !Platform::IsBlank(*p) && !IsLineEnd(*p)) ++p;
    while (Platform::IsBlank(*p)) ++p;
    return *p == '\0' || IsLineEnd(*p) ? nullptr : p;
}

std::string NextToken(std::string_view line) {
    line = Platform::TrimLeadingBlanks(line);
    return std::string(line.substr(0, line.find(' ')));
}

int CountTokens(std::string_view line) {
    // The line end counts here: "7" gives 0 but "7\n" gives 1.
    if (line.size() < 2) return 0;
    int count = 0;
    bool inToken = false;
    for (const char c : line) {
        if (IsLineEnd(c)) break;
        const bool separator = Platform::IsBlank(c);
        if (!separator && !inToken) ++count;
        inToken = !separator;
    }
    return count;
}

int IsNotNumericToken(std::string_view text) {
    constexpr std::size_t kLookedAt = 139;
    // The cut comes before the trim, so leading blanks use up part of the 139.
    text = Platform::TrimLeadingBlanks(text.substr(0, kLookedAt));
    if (text.empty()) return -1;
    for (std::size_t i = 0; i < text.size() && !Platform::IsBlank(text[i]); ++i)
        if (!IsDigit(text[i]) && text[i] != '+' && text[i] != '-' && text[i] != '.') return 1;
    return 0;
}

void TrimReaderLine(std::string& line) {
    std::string_view text = Platform::TrimLeadingBlanks(line);
    while (!text.empty() && IsLineEnd(text.back())) text.remove_suffix(1);
    // The view still points into the line, so the upper-cased text is built before the line is
    // overwritten.
    line = AnsiString(text).UpperCase().str();
}

double LeadingNumber(std::string_view text) {
    text = Platform::TrimLeadingBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    // The sign is taken by hand because from_chars accepts no "+".
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]);) ++i;
    std::size_t end = i;
    if (end > start && text[end - 1] == '.') --end;   // "7." is 7
    double value = 0;
    // The range ends where the scan stopped, so "-2.50X" gives -2.5 and "1E5" gives 1; a lone "."
    // leaves it empty and gives 0.
    if (std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::fixed).ec != std::errc())
        return 0;
    return negative ? -value : value;
}

}  // namespace QzRdCad
