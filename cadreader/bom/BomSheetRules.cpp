#include "cadreader/bom/BomSheetRules.h"

#include "platform/system/text/Blanks.h"
#include "platform/system/text/CodePage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace BomSheet {
namespace {

constexpr int kLettersInAlphabet = 26;
constexpr char kQuote = '"';
constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
// A character takes at most four bytes of UTF-8 and gives at least one
// byte of the code page: a '?' where the code page lacks it.
constexpr std::size_t kMostUtf8BytesPerCharacter = 4;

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

std::string SheetCellStart(std::string_view field, std::size_t most) {
    const std::string_view text = Platform::TrimBlanksAndControls(field);
    if (text.empty() || text.front() != kQuote) return std::string(text.substr(0, most));
    std::string cell;
    const auto take = [&cell, most](std::string_view part) { cell.append(part.substr(0, most - cell.size())); };
    // The opening quote goes; each quote after it closes the text, unless a
    // second one follows, which stands for one quote.
    std::size_t at = 1;
    for (;;) {
        if (cell.size() == most) return cell;
        const std::size_t quote = text.find(kQuote, at);
        if (quote == std::string_view::npos) break;
        take(text.substr(at, quote - at));
        at = quote + 1;
        if (at == text.size() || text[at] != kQuote) break;
        take(text.substr(at, 1));
        ++at;
    }
    // What follows the closing quote, or all after the opening one.
    take(text.substr(at));
    return cell;
}

AnsiString SheetCell(const AnsiString& field) { return AnsiString(SheetCellStart(field.str(), kAll)); }

KeptCell SheetCellWithin(std::string_view field, bool utf8, std::size_t most) {
    // Trimming and unquoting touch only blanks, control characters and
    // quotes, which UTF-8 and the code pages write alike, so they may come
    // before the conversion. A byte more than kept tells a cut; for UTF-8
    // the margin covers a character cut off at the end.
    const std::size_t made = utf8 ? kMostUtf8BytesPerCharacter * (most + 2) : most + 1;
    const std::string start = SheetCellStart(field, made);
    const AnsiString cell = utf8 ? SheetTextInCodePage(start) : AnsiString(start);
    if (static_cast<std::size_t>(cell.Length()) <= most) return {cell, false};
    return {AnsiString(Platform::CutAtCharacter(cell.str(), most)), true};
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
