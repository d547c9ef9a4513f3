/*
 * Converts text to numbers and back, and hands case, trimming and comparison to AnsiString. The
 * integer and the float parser each come in three forms: the Try function does the work and
 * returns false on bad text, the plain form turns that into EConvertError, and the Def form into
 * the caller's default. A Try function writes its output only on success, so the caller's variable
 * keeps its value after a failure.
 */
#include "platform/system/text/SysText.h"

#include "platform/system/locale/CLocale.h"
#include "platform/system/text/Blanks.h"
#include "platform/system/types/SysErrors.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <fmt/format.h>
#include <limits>

AnsiString UpperCase(const AnsiString& s) { return s.UpperCase(); }
AnsiString LowerCase(const AnsiString& s) { return s.LowerCase(); }
AnsiString Trim(const AnsiString& s) { return s.Trim(); }
AnsiString TrimLeft(const AnsiString& s) { return s.TrimLeft(); }
AnsiString TrimRight(const AnsiString& s) { return s.TrimRight(); }

int CompareText(const AnsiString& a, const AnsiString& b) { return a.AnsiCompareIC(b); }
bool SameText(const AnsiString& a, const AnsiString& b) { return CompareText(a, b) == 0; }

namespace Platform::TextDetail {

AnsiString SignedToText(long long value) { return AnsiString(std::to_string(value)); }
AnsiString UnsignedToText(unsigned long long value) { return AnsiString(std::to_string(value)); }

AnsiString HexText(unsigned long long value, int digits) {
    // fmt rejects a negative width, so the width is clamped first. It is only a minimum: 255 with
    // 4 digits gives 00FF, with 1 digit FF.
    return AnsiString(fmt::format("{:0{}X}", value, std::clamp(digits, 0, 32)));
}

}  // namespace Platform::TextDetail

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

bool TryStrToInt(const AnsiString& s, int& value) {
    const std::string& t = s.str();
    std::size_t i = 0;
    while (i < t.size() && Platform::IsBlank(t[i])) ++i;
    bool negative = false;
    // The sign comes before the hexadecimal mark, so "-$10" is read as -16.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    bool hex = false;
    if (i < t.size() && t[i] == '$') { hex = true; ++i; }
    else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) { hex = true; i += 2; }

    // Hexadecimal text covers the full 32 bits ($FFFFFFFF is -1), decimal
    // text the int range.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    const unsigned base = hex ? 16 : 10;
    std::uint64_t magnitude = 0;
    const std::size_t first = i;
    for (; i < t.size(); ++i) {
        const int d = hex ? HexValue(t[i]) : (IsDigit(t[i]) ? t[i] - '0' : -1);
        if (d < 0) break;
        magnitude = magnitude * base + static_cast<unsigned>(d);
        // Checking after each digit keeps the magnitude within 32 bits before the next
        // multiplication, so the 64-bit value cannot wrap however long the text is.
        if (magnitude > limit) return false;
    }
    // Refuses text without digits, such as "-" or "$", and anything left over, even a trailing
    // blank.
    if (i == first || i != t.size()) return false;
    // Two's complement in the low 32 bits: "-5" becomes FFFFFFFB, which reads back as -5, and
    // -2147483648 needs no special case.
    const auto bits = static_cast<std::uint32_t>(negative ? 0u - magnitude : magnitude);
    value = static_cast<int>(bits);
    return true;
}

int StrToInt(const AnsiString& s) {
    int v = 0;
    if (!TryStrToInt(s, v)) throw EConvertError(fmt::format("'{}' is not a valid integer value", s.str()));
    return v;
}

int StrToIntDef(const AnsiString& s, int def) {
    int v = 0;
    return TryStrToInt(s, v) ? v : def;
}

bool TryStrToFloat(const AnsiString& s, double& value) {
    const std::string& t = s.str();
    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t at) {
        std::size_t n = 0;
        while (at + n < t.size() && IsDigit(t[at + n])) ++n;
        return n;
    };
    while (i < t.size() && Platform::IsBlank(t[i])) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    const std::size_t start = i;
    std::size_t mantissaDigits = digitsFrom(i);
    i += mantissaDigits;
    if (i < t.size() && t[i] == '.') {
        const std::size_t n = digitsFrom(i + 1);
        mantissaDigits += n;
        i += 1 + n;
    }
    // "5." and ".5" pass, a lone "." does not.
    if (mantissaDigits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t n = digitsFrom(i);
        if (n == 0) return false;
        i += n;
    }
    // Marks the end of the number before trailing blanks are skipped, for the comparison with
    // strtod's stop.
    const std::size_t end = i;
    while (i < t.size() && Platform::IsBlank(t[i])) ++i;
    if (i != t.size()) return false;

    // The text is checked above, so strtod stops where the number ends.
    errno = 0;
    char* stop = nullptr;
    // The check above also keeps out forms that strtod would accept by itself, such as "inf",
    // "nan" and "0x10".
    const double v = strtod_l(t.c_str() + start, &stop, Platform::ClassicLocale());
    if (stop != t.c_str() + end) return false;
    if (errno == ERANGE && std::isinf(v)) return false;  // too large; too small gives 0
    value = negative ? -v : v;
    return true;
}

double StrToFloat(const AnsiString& s) {
    double v = 0.0;
    if (!TryStrToFloat(s, v)) throw EConvertError(fmt::format("'{}' is not a valid floating point value", s.str()));
    return v;
}

double StrToFloatDef(const AnsiString& s, double def) {
    double v = 0.0;
    return TryStrToFloat(s, v) ? v : def;
}
