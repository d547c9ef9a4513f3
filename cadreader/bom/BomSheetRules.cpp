#include "cadreader/bom/BomSheetRules.h"

#include "platform/system/CodePage.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace BomSheet {
namespace {

constexpr int kLettersInAlphabet = 26;
constexpr char kQuote = '"';

bool IsDigitByte(char c) { return c >= '0' && c <= '9'; }
bool IsListBreak(char c) { return c == ' ' || c == ',' || c == ';' || c == '/'; }

// UTF-8 forms of the two signs that the sheet may hold for "ohm".
constexpr std::string_view kOmegaLetter = "\xCE\xA9";  // U+03A9
constexpr std::string_view kOhmSign = "\xE2\x84\xA6";  // U+2126

}  // namespace

AnsiString ColumnLetters(int column) {
    if (column <= kLettersInAlphabet) return AnsiString(static_cast<char>('A' - 1 + column));
    AnsiString letters(static_cast<char>('A' - 1 + (column - 1) / kLettersInAlphabet));
    letters += static_cast<char>('A' + (column - 1) % kLettersInAlphabet);
    return letters;
}

bool IsDesignator(const AnsiString& text) {
    for (const char* prefix : kDesignatorPrefixes) {
        const int at = text.Pos(prefix);
        if (at == 0) continue;
        const int after = at + static_cast<int>(std::strlen(prefix));
        const bool digitAfter = after <= text.Length() && IsDigitByte(text[after]);
        const bool startsWord = at == 1 || IsListBreak(text[at - 1]);
        if (digitAfter && startsWord) return true;
    }
    return false;
}

bool IsValue(const AnsiString& text) {
    for (const char* unit : kValueUnits) {
        const int at = text.Pos(unit);
        if (at < 2 || !IsDigitByte(text[at - 1])) continue;
        const int after = at + static_cast<int>(std::strlen(unit));
        if (after > text.Length() || IsListBreak(text[after])) return true;
    }
    return false;
}

int ValueMarksInField(const AnsiString& field) {
    if (field.Length() <= 1) return 0;
    int marks = 0;
    for (const char* unit : kValueUnits) {
        const int at = field.Pos(unit);
        if (at < 2 || !IsDigitByte(field[at - 1])) continue;
        const int after = at + static_cast<int>(std::strlen(unit));
        if (after > field.Length() || field[after] == ' ') ++marks;
    }
    return marks;
}

AnsiString SheetCell(const AnsiString& field) {
    const std::string trimmed = field.Trim().str();
    if (trimmed.empty() || trimmed.front() != kQuote) return AnsiString(trimmed);
    std::string taken;
    std::string rest = trimmed.substr(1);
    for (;;) {
        const std::size_t quote = rest.find(kQuote);
        if (quote == std::string::npos) {
            taken += rest;
            rest.clear();
            break;
        }
        taken.append(rest, 0, quote);
        rest.erase(0, quote + 1);
        if (rest.empty() || rest.front() != kQuote) break;
        taken += kQuote;   // a doubled quote stands for one
        rest.erase(0, 1);
    }
    return AnsiString(taken + rest);
}

AnsiString WithOhmWritten(const AnsiString& content) {
    const int codePage = Platform::CurrentCodePage();
    const bool leadsCharacters = Platform::IsLeadByte(codePage, kBig5GreekLead);
    const std::string& bytes = content.str();
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const bool pairFollows = at + 1 < bytes.size();
        if (byte == kBig5GreekLead && pairFollows && (leadsCharacters || bytes[at + 1] == kBig5Omega[1])) {
            std::string written = bytes;
            written.replace(at, 2, kOhmText);
            return AnsiString(written);
        }
        at += Platform::IsLeadByte(codePage, byte) && pairFollows ? 2 : 1;
    }
    return content;
}

AnsiString SheetTextInCodePage(std::string_view utf8) {
    std::string converted;
    std::size_t from = 0;
    for (;;) {
        const std::size_t omega = utf8.find(kOmegaLetter, from);
        const std::size_t ohm = utf8.find(kOhmSign, from);
        const std::size_t sign = std::min(omega, ohm);
        converted += Platform::FromUtf8(utf8.substr(from, sign == std::string_view::npos ? sign : sign - from));
        if (sign == std::string_view::npos) break;
        converted += kBig5Omega;
        from = sign + (sign == omega ? kOmegaLetter.size() : kOhmSign.size());
    }
    return AnsiString(converted);
}

}  // namespace BomSheet
