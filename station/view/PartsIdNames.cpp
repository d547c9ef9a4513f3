#include "station/view/PartsIdNames.h"

#include "station/common/DigitChar.h"
#include "station/common/ValueText.h"

#include <climits>
#include <string>
#include <string_view>

namespace {

// The pin letters of a transistor in numbering order, each case cycling on its own.
constexpr std::string_view kTransistorPinLetters = "EBCEebce";
// A delimiter in the first place is no delimiter.
constexpr std::size_t kFirstDelimiterPlace = 1;

// The 1-based place of the numbering delimiter, 0 when there is none.
std::size_t DelimiterPlace(std::string_view name) {
    std::size_t dot = name.rfind('.');
    std::size_t place = dot == std::string_view::npos ? 0 : dot + 1;
    if (place <= kFirstDelimiterPlace) {
        const std::size_t dash = name.rfind('-');
        place = dash == std::string_view::npos ? 0 : dash + 1;
    }
    return place;
}

// The digits plus one, as text without leading zeros.
std::string IncrementDigitText(std::string_view tail) {
    std::string digits;
    for (const char c : tail)
        if (IsDigit(c)) digits += c;
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    digits = firstNonZero == std::string::npos ? std::string() : digits.substr(firstNonZero);
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
    if (i < 0) digits.insert(digits.begin(), '1');
    else ++digits[static_cast<std::size_t>(i)];
    return digits;
}

}  // namespace

bool IsNoPartName(const AnsiString& name) { return name.str().find("==") != std::string::npos; }

AnsiString NextPartName(const AnsiString& name, bool transistor) {
    const std::string& text = name.str();
    std::size_t place = DelimiterPlace(text);

    if (transistor && place > 0 && place < text.size()) {
        const std::size_t pin = kTransistorPinLetters.find(text[place]);
        if (pin != std::string_view::npos) return AnsiString(text.substr(0, place) + kTransistorPinLetters[pin + 1]);
    }
    if (place <= kFirstDelimiterPlace) return name;

    while (place < text.size() && !IsDigit(text[place])) ++place;
    if (place >= text.size()) return name;

    const std::string head = text.substr(0, place);
    const std::string tail = text.substr(place);
    // The tail starts with a digit, so only an out-of-range number reads as -1.
    const int n = TextToInt(AnsiString(tail));
    if (n >= 0 && n < INT_MAX) return AnsiString(head + std::to_string(n + 1));
    return AnsiString(head + IncrementDigitText(tail));
}
