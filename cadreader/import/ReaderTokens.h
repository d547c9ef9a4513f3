#pragma once
// Token and line routines the CAD readers share. They work on whole texts,
// whatever their length.
#include <string>
#include <string_view>

namespace QzRdCad {

// Skips the token at the position (characters other than blank, tab, CR, LF
// and NUL) and the blanks and tabs after it: the start of the next token, or
// null when CR, LF or the end of the text follows.
const char* SkipToNextToken(const char* position);

// The line without its leading blanks and tabs, cut at its first blank (a
// tab does not end the token).
std::string NextToken(std::string_view line);

// 0 for a line shorter than 2 characters; else the number of tokens
// separated by runs of blanks and tabs, up to the first CR, LF or the end.
int CountTokens(std::string_view line);

// -1 when the text is empty or only blanks and tabs; else 0 when its first
// token (up to a blank or tab) holds only digits, "+", "-" and ".", 1 when
// it holds anything else. Only the first 139 characters are looked at.
int IsNotNumericToken(std::string_view text);

// Drops the leading blanks and tabs, upper-cases the line and removes the
// CR and LF characters at its end.
void TrimReaderLine(std::string& line);

// Whether the text holds the keyword: the readers' keyword tests are
// substring tests.
inline bool Holds(std::string_view text, std::string_view keyword) {
    return text.find(keyword) != std::string_view::npos;
}

// The decimal number at the start of the text (blanks and tabs skipped, a
// sign, digits with at most one point), read as the readers read numbers:
// 0 when the text does not start with one, and the rest of the text ignored.
double LeadingNumber(std::string_view text);

}  // namespace QzRdCad
