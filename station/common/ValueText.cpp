/*
 * Turns edit-field text into numbers by filtering characters first and converting what is left.
 * TextToInt and TextToReal share one filter, while FractionDigitsToReal keeps digits alone; both
 * real conversions end in RealOrZero. Bad input comes back as an ordinary number, so a caller
 * cannot tell it from the same number typed.
 */
#include "station/common/ValueText.h"

#include "platform/system/text/SysText.h"
#include "station/common/DigitChar.h"

#include <charconv>
#include <string>

namespace {

// The first character may also be one of `firstExtra`; every later one must
// be a digit or one of `laterExtra`.
std::string KeepNumberCharacters(const AnsiString& text, const char* firstExtra, const char* laterExtra) {
    const std::string& s = text.str();
    std::string kept;
    // Starts at 1 because the first character has its own rule below. Nothing takes its place when
    // it is dropped: " -5" gives "5".
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (IsDigit(c) || std::string(laterExtra).find(c) != std::string::npos) kept += c;
    }
    if (!s.empty() && (IsDigit(s[0]) || std::string(firstExtra).find(s[0]) != std::string::npos))
        kept.insert(kept.begin(), s[0]);
    return kept;
}

float RealOrZero(const std::string& digits) {
    double value = 0;
    if (!TryStrToFloat(AnsiString(digits), value)) return 0.0f;
    return static_cast<float>(value);
}

}  // namespace

int TextToInt(const AnsiString& text) {
    if (text.IsEmpty()) return 0;
    std::string kept = KeepNumberCharacters(text, "+-", "");
    if (kept.empty()) return 0;
    const char* first = kept.data();
    const char* last = kept.data() + kept.size();
    // from_chars accepts a minus sign but no plus sign.
    if (*first == '+') ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // A lone sign, or a value beyond int such as 3000000000, ends here.
    if (error != std::errc() || end != last) return -1;
    return value;
}

float TextToReal(const AnsiString& text) {
    if (text.IsEmpty()) return 0.0f;
    const std::string kept = KeepNumberCharacters(text, ".+-", ".");
    if (kept.empty()) return 0.0f;
    return RealOrZero(kept);
}

float FractionDigitsToReal(const AnsiString& text) {
    std::string digits;
    for (const char c : text.str())
        if (IsDigit(c)) digits += c;
    if (digits.empty()) return 0.0f;
    // Leading zeros count: "05" becomes "0.05".
    return RealOrZero("0." + digits);
}
