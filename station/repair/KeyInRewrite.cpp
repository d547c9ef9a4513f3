// The rewrites a key-in query passes before it is split into points: reader
// numbers into channels, numbers typed in thousandths, and the power-of-ten
// factor of the coordinate modes. Each works on the text alone.
#include "station/document/Form2.h"

#include "platform/system/text/SysText.h"
#include "station/common/DigitChar.h"
#include "station/common/KeyInSettings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The bottom reader's channels follow the top reader's.
constexpr long long kBottomReaderOffset = 6144;

bool IsNumberCharacter(char c) { return IsDigit(c) || c == '.'; }

// A panel key-in's message and a board marker line are never rewritten.
bool PassesUnchanged(const AnsiString& text) {
    return text.str().starts_with("Panel") || text.str().starts_with("###");
}

// Each maximal run of digits and "." replaced by `rewrite` of it; every other
// character copied. An empty result gives the input back.
template <class Rewrite>
AnsiString RewriteNumbers(const AnsiString& text, Rewrite rewrite) {
    const std::string& in = text.str();
    std::string out;
    std::size_t i = 0;
    while (i < in.size()) {
        if (!IsNumberCharacter(in[i])) {
            out += in[i++];
            continue;
        }
        std::size_t end = i;
        while (end < in.size() && IsNumberCharacter(in[end])) ++end;
        out += rewrite(in.substr(i, end - i));
        i = end;
    }
    return out.empty() ? text : AnsiString(out);
}

// The first "." moved `places` to the left (one put in front of the last
// `places` digits when there is none), with room made by leading zeros that
// are then dropped: 12345 -> 12.345, 5 -> 0.005, 1.5 -> 0.0015 for three.
std::string ShiftDecimalPoint(const std::string& number, std::size_t places) {
    std::string s = "0000" + number;
    const std::size_t point = s.find('.');
    const std::size_t before = point == std::string::npos ? s.size() : point;
    const std::string after = point == std::string::npos ? "" : s.substr(point + 1);
    s = s.substr(0, before - places) + "." + s.substr(before - places, places) + after;
    s.erase(0, s.find_first_not_of('0'));
    if (s.starts_with('.')) s.insert(0, "0");
    return s;
}

AnsiString ShiftDecimalPoints(const AnsiString& text, std::size_t places) {
    if (PassesUnchanged(text)) return text;
    return RewriteNumbers(text, [places](const std::string& number) { return ShiftDecimalPoint(number, places); });
}

void DropTrailingZeros(std::string& s) {
    if (s.find('.') == std::string::npos) return;
    while (s.ends_with('0')) s.pop_back();
    if (s.ends_with('.')) s.pop_back();
}

}  // namespace

AnsiString TForm2::ConvertReadKeyIn(const AnsiString& text) {
    const AnsiString upper = text.UpperCase();
    std::string in;
    for (const char c : upper.str())
        if (c != 'T') in += c;
    std::string out;
    std::size_t i = 0;
    while (i < in.size()) {
        if (in[i] != 'B') {
            out += in[i++];
            continue;
        }
        std::size_t end = ++i;
        while (end < in.size() && IsDigit(in[end])) ++end;
        if (end == i) continue;
        // A run beyond 32 bits is a conversion error and the query is not run.
        const long long reader = StrToInt(AnsiString(in.substr(i, end - i)));
        out += std::to_string(reader + kBottomReaderOffset);
        i = end;
    }
    return AnsiString(out);
}

AnsiString TForm2::ConvertKeyInMm(const AnsiString& text) { return ShiftDecimalPoints(text, 3); }

AnsiString TForm2::ConvertKeyInMils(const AnsiString& text) { return ShiftDecimalPoints(text, 1); }

AnsiString TForm2::ScaleKeyInNumbers(const AnsiString& text, int exponent) {
    if (exponent == 0 || PassesUnchanged(text)) return text;
    return RewriteNumbers(text, [exponent](const std::string& number) {
        double value = 0;
        // A run with several "." is no number: it stays as typed.
        if (!TryStrToFloat(AnsiString(number), value)) return number;
        const std::size_t point = number.find('.');
        const int fraction = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
        const int decimals = std::max(fraction - exponent, 0);
        const long double scaled = static_cast<long double>(value) * std::pow(10.0L, exponent);
        const int precision = std::abs(exponent) + static_cast<int>(number.size()) + 1;
        std::string s = FloatToStrF(static_cast<double>(scaled), ffFixed, precision, decimals).Trim().str();
        DropTrailingZeros(s);
        return s;
    });
}

AnsiString TForm2::FormatKeyInCoordinate(float value) {
    const float rounded = static_cast<float>(std::floor(value * 10000.0 + 0.5) * 0.0001);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, ReadKeyInSettings().thousandths ? "%.1f" : "%.4f", rounded);
    std::string s = buffer;
    DropTrailingZeros(s);
    // A value that rounds to nothing prints as 0, whatever its sign.
    if (s.empty() || s == "-0") s = "0";
    return AnsiString(s);
}
