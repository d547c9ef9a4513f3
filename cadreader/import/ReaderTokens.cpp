#include "cadreader/import/ReaderTokens.h"

#include "cadreader/DigitChar.h"
#include "platform/system/text/AnsiString.h"

#include <charconv>
#include <system_error>

namespace QzRdCad {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

const char* SkipToNextToken(const char* position) {
    if (!position) return nullptr;
    const char* p = position;
    while (*p != '\0' && !IsSpace(*p) && !IsLineEnd(*p)) ++p;
    while (IsSpace(*p)) ++p;
    return *p == '\0' || IsLineEnd(*p) ? nullptr : p;
}

std::string NextToken(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && IsSpace(line[start])) ++start;
    const std::size_t end = line.find(' ', start);
    return std::string(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

int CountTokens(std::string_view line) {
    if (line.size() < 2) return 0;
    int count = 0;
    bool inToken = false;
    for (const char c : line) {
        if (IsLineEnd(c)) break;
        const bool separator = IsSpace(c);
        if (!separator && !inToken) ++count;
        inToken = !separator;
    }
    return count;
}

int IsNotNumericToken(std::string_view text) {
    constexpr std::size_t kLookedAt = 139;
    text = text.substr(0, kLookedAt);
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start])) ++start;
    if (start == text.size()) return -1;
    for (std::size_t i = start; i < text.size() && !IsSpace(text[i]); ++i)
        if (!IsDigit(text[i]) && text[i] != '+' && text[i] != '-' && text[i] != '.') return 1;
    return 0;
}

void TrimReaderLine(std::string& line) {
    std::size_t start = 0;
    while (start < line.size() && IsSpace(line[start])) ++start;
    std::size_t end = line.size();
    while (end > start && IsLineEnd(line[end - 1])) --end;
    line = AnsiString(line.substr(start, end - start)).UpperCase().str();
}

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]);) ++i;
    std::size_t end = i;
    if (end > start && text[end - 1] == '.') --end;   // "7." is 7
    double value = 0;
    if (std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::fixed).ec != std::errc())
        return 0;
    return negative ? -value : value;
}

}  // namespace QzRdCad
