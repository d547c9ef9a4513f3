// FloatToStr, FloatToStrF and FormatFloat of SysText.h.
#include "platform/system/text/DecimalDigits.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/text/SysText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <vector>

namespace {

using Platform::DecimalDigits;

// Digits before the decimal point ("" when the value is below 1).
std::string IntegerDigits(const DecimalDigits& d) {
    if (d.exponent <= 0) return {};
    // The value reads as 0.digits times ten to the exponent, so "15" with exponent 4 lacks two
    // places and is padded to "1500".
    std::string s = d.digits.substr(0, static_cast<std::size_t>(d.exponent));
    s.resize(static_cast<std::size_t>(d.exponent), '0');
    return s;
}

// Digits after the decimal point, without trailing zeros.
std::string FractionDigits(const DecimalDigits& d) {
    // All digits lie before the point. Returning here also keeps substr from starting past the
    // end, which would throw.
    if (d.exponent >= static_cast<int>(d.digits.size())) return {};
    if (d.exponent >= 0) return d.digits.substr(static_cast<std::size_t>(d.exponent));
    // A negative exponent counts the zeros after the point: "15" with exponent -2 gives "0015",
    // that is 0.0015.
    return std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
}

std::string SpecialValue(double value) {
    // Tested first because a NaN compares false with everything and would come out as "INF" below.
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// "1.5E20", "-2E-7": the class library's general scientific form, with at
// least minExponentDigits exponent digits.
std::string Scientific(const DecimalDigits& d, int minExponentDigits) {
    std::string s = d.negative ? "-" : "";
    // Needs at least one digit; General returns "0" for a zero before coming here.
    s += d.digits[0];
    if (d.digits.size() > 1) s += "." + d.digits.substr(1);
    // The stored exponent puts the point before the first digit, this form puts it after: "15"
    // with exponent 21 is "1.5E20".
    const int e = d.exponent - 1;
    s += e < 0 ? "E-" : "E";
    s += fmt::format("{:0{}}", std::abs(e), std::clamp(minExponentDigits, 0, 4));
    return s;
}

std::string General(double value, int precision, int exponentDigits) {
    // A double never has 9999 decimals, so precision is the only limit here.
    const DecimalDigits d = Platform::ToDecimalDigits(value, precision, 9999);
    if (d.IsZero()) return "0";
    // At precision 15, 1E15 has exponent 16 and turns scientific. At the small end 0.0001 has
    // exponent -3 and stays plain, while 0.00001 has -4 and becomes "1E-5".
    if (d.exponent > std::clamp(precision, 1, 18) || d.exponent < -3) return Scientific(d, exponentDigits);
    std::string s = d.negative ? "-" : "";
    const std::string whole = IntegerDigits(d);
    s += whole.empty() ? "0" : whole;
    if (const std::string fraction = FractionDigits(d); !fraction.empty()) s += "." + fraction;
    return s;
}

std::string Fixed(double value, int precision, int digits) {
    digits = std::clamp(digits, 0, 18);
    const DecimalDigits d = Platform::ToDecimalDigits(value, precision, digits);
    // More integer places than significant digits cannot be shown faithfully, so 1E15 at precision
    // 15 gives "1E15" whatever digits asks for.
    if (d.exponent > std::clamp(precision, 1, 18)) return General(value, precision, 0);
    std::string s = d.negative ? "-" : "";
    const std::string whole = IntegerDigits(d);
    s += whole.empty() ? "0" : whole;
    if (digits > 0) {
        std::string fraction = FractionDigits(d);
        // FractionDigits drops trailing zeros, so they are put back: 1.5 with 2 digits gives
        // "1.50".
        fraction.resize(static_cast<std::size_t>(digits), '0');
        s += "." + fraction;
    }
    return s;
}

// One section of a FormatFloat pattern: text, number, text.
struct NumberPattern {
    std::string prefix;
    std::string suffix;
    int minIntegerDigits = 0;
    // The place of the last '0' after the point, not the number of zeros: "0.#0" needs 2.
    int minFractionDigits = 0;
    int maxFractionDigits = 0;
    bool thousands = false;
    bool hasNumber = false;
};

[[noreturn]] void BadPattern(const std::string& pattern) {
    throw EConvertError(fmt::format("format pattern '{}' is not supported", pattern));
}

std::vector<std::string> SplitSections(const std::string& pattern) {
    std::vector<std::string> sections(1);
    char quote = 0;
    for (const char c : pattern) {
        // A semicolon inside quotes does not split. The quotes themselves are copied, because
        // ParseSection needs them to tell text from digit places.
        if (quote) { if (c == quote) quote = 0; }
        else if (c == '"' || c == '\'') quote = c;
        else if (c == ';') { sections.emplace_back(); continue; }
        sections.back() += c;
    }
    return sections;
}

NumberPattern ParseSection(const std::string& section, const std::string& whole) {
    NumberPattern p;
    bool inFraction = false;
    bool numberEnded = false;
    int integerPlaces = 0;
    int firstZeroPlace = -1;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        const bool place = c == '0' || c == '#' || c == '.' || c == ',';
        if (place) {
            // This also refuses an unquoted point or comma in the trailing text, as in "0 kg.".
            if (numberEnded) BadPattern(whole);  // text between digit places
            p.hasNumber = true;
            if (c == '.') {
                inFraction = true;
            } else if (c == ',') {
                // One comma anywhere before the point turns on grouping for the whole number.
                if (!inFraction) p.thousands = true;
            } else if (inFraction) {
                ++p.maxFractionDigits;
                if (c == '0') p.minFractionDigits = p.maxFractionDigits;
            } else {
                if (c == '0' && firstZeroPlace < 0) firstZeroPlace = integerPlaces;
                ++integerPlaces;
            }
            continue;
        }
        if ((c == 'E' || c == 'e') && i + 1 < section.size() && (section[i + 1] == '+' || section[i + 1] == '-'))
            BadPattern(whole);  // scientific patterns are not needed
        std::string text;
        if (c == '"' || c == '\'') {
            const std::size_t close = section.find(c, i + 1);
            text = section.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            // Stops on the closing quote, which the loop's own step then passes. An unclosed quote
            // takes the rest of the section.
            i = close == std::string::npos ? section.size() : close;
        } else {
            text = std::string(1, c);
        }
        if (p.hasNumber) { numberEnded = true; p.suffix += text; }
        else p.prefix += text;
    }
    // "#,##0" has four places with its first '0' at place 3, so at least one digit is printed.
    p.minIntegerDigits = firstZeroPlace < 0 ? 0 : integerPlaces - firstZeroPlace;
    return p;
}

std::string Group(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: "1234567" gets one before
        // the 2 and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Apply(const NumberPattern& p, const DecimalDigits& d, bool withSign) {
    std::string whole = IntegerDigits(d);
    if (static_cast<int>(whole.size()) < p.minIntegerDigits)
        whole.insert(0, static_cast<std::size_t>(p.minIntegerDigits) - whole.size(), '0');
    // Grouping follows the padding so that added zeros are grouped too: 12 under "0,000" gives
    // "0,012".
    if (p.thousands) whole = Group(whole);
    std::string fraction = FractionDigits(d);
    if (static_cast<int>(fraction.size()) < p.minFractionDigits)
        fraction.resize(static_cast<std::size_t>(p.minFractionDigits), '0');
    // The sign goes before the prefix, so -5 under "x0" gives "-x5".
    std::string s = withSign && d.negative ? "-" : "";
    s += p.prefix;
    if (p.hasNumber) s += whole + (fraction.empty() ? "" : "." + fraction);
    return s + p.suffix;
}

}  // namespace

AnsiString FloatToStr(double value) { return FloatToStrF(value, ffGeneral, 15, 0); }

// The last parameter has two meanings: the number of decimals for ffFixed, the least number of
// exponent digits for any other format.
AnsiString FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    if (!std::isfinite(value)) return AnsiString(SpecialValue(value));
    return AnsiString(format == ffFixed ? Fixed(value, precision, digits) : General(value, precision, digits));
}

AnsiString FormatFloat(const AnsiString& pattern, double value) {
    if (!std::isfinite(value)) return AnsiString(SpecialValue(value));
    const std::vector<std::string> sections = SplitSections(pattern.str());
    if (sections.size() > 3) BadPattern(pattern.str());
    if (sections[0].empty()) return FloatToStr(value);

    constexpr int kPrecision = 15;
    // The first section is parsed whatever the sign, so an error in it throws for each finite
    // value. The other sections are parsed only when chosen.
    const NumberPattern positive = ParseSection(sections[0], pattern.str());
    // The zero test below sees the digits at the first section's decimals: 0.001 under
    // "0.00;-0.00;nil" counts as zero and gives "nil".
    const DecimalDigits d = Platform::ToDecimalDigits(value, kPrecision, positive.maxFractionDigits);
    if (d.IsZero() && sections.size() > 2 && !sections[2].empty())
        return AnsiString(Apply(ParseSection(sections[2], pattern.str()), d, false));
    if (d.negative && sections.size() > 1 && !sections[1].empty()) {
        const NumberPattern negative = ParseSection(sections[1], pattern.str());
        // The digits are made again because this section may have other decimals. It gets no
        // automatic sign, so -2.5 under "0.0;(0.0)" gives "(2.5)".
        return AnsiString(Apply(negative, Platform::ToDecimalDigits(value, kPrecision, negative.maxFractionDigits), false));
    }
    return AnsiString(Apply(positive, d, true));
}
