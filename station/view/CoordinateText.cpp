/*
 * Turns a length in mils into the digits of a coordinate group and back. ShowCoordinate converts
 * to the display unit, lets FractionText round and write the decimals, and takes the integer
 * digits from the value that FractionText changed. ReadCoordinate and TypedCoordinate go the other
 * way, the first refusing a bad integer text, the second reading both texts as one number. The
 * functions keep no state between calls.
 */
#include "station/view/CoordinateText.h"

#include "station/common/LengthUnits.h"
#include "station/common/ValueText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The shortest text that reads back as the same float, in fixed notation.
std::string ShortestFixed(float value) {
    char text[128];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

// Text that does not parse leaves the result at 0.
float ParseFloat(const std::string& text) {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return value;
}

// 10, 100, 1000 -> 1, 2, 3.
int DecimalsOf(int resolution) {
    int decimals = 0;
    for (int r = resolution; r >= 10; r /= 10) ++decimals;
    return decimals;
}

int PowerOfTen(int exponent) {
    int p = 1;
    while (exponent-- > 0) p *= 10;
    return p;
}

// The integer digits plus one.
std::string Incremented(std::string digits) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    // Here every digit was a 9 and is now 0: "99" has become "00", and the leading 1 makes it
    // "100".
    if (i < 0) digits.insert(digits.begin(), '1');
    else ++digits[static_cast<std::size_t>(i)];
    return digits;
}

}  // namespace

// Mask and resolution must agree: "999" takes the three decimals of 1000, "99" the two of 100. A
// unit other than Mm gets the mils style.
CoordinateFieldStyle PointCoordinateStyle(int unit) {
    if (unit == LengthUnit::Mm) return {"9999;1; ", 31, "999;1; ", 30, kResolutionMm};
    return {"999999;1; ", 42, "99;1; ", 19, kResolutionMils};
}

CoordinateFieldStyle XYCoordinateStyle(int unit) {
    if (unit == LengthUnit::Mm) return {"9999;1; ", 30, "999;1; ", 28, kResolutionMm};
    return {"999999;1; ", 42, "9;1; ", 16, kResolutionXYMils};
}

float ConvertForDisplay(int unit, bool toDisplay, float value) {
    return static_cast<float>(ConvertLength(unit, toDisplay, value));
}

AnsiString FractionText(float& value, int resolution) {
    // Infinity and NaN would come out as letters instead of digits; the caller's value becomes 0
    // as well.
    if (!std::isfinite(value)) value = 0;
    std::string text = ShortestFixed(value);
    const bool negative = text.front() == '-';
    if (negative) text.erase(0, 1);
    const std::size_t point = text.find('.');
    const std::string integer = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

    // c = the fraction's first decimals + 1 digits (the last one decides the
    // rounding): 5 or more there adds one unit of the kept digits.
    const int decimals = DecimalsOf(resolution);
    const int places = decimals + 1;
    std::string firstDigits = fraction.substr(0, static_cast<std::size_t>(places));
    // Short fractions are filled up on the right: with two decimals "5" becomes "500", so that c
    // counts thousandths.
    firstDigits.resize(static_cast<std::size_t>(places), '0');
    int c = std::stoi(firstDigits);
    // With two decimals 12.995 gives c = 995, then 1005: that reaches whole = 1000, so the carry
    // goes to the integer part and rest is 5.
    if (c % 10 > 4) c += 10;
    const int whole = PowerOfTen(places);
    const bool carry = c >= whole;
    const int rest = c % whole;

    // The decimal field: the shortest digits of the rounded fraction, cut to
    // the shown decimals; "0" when the fraction is whole.
    std::string restDigits = std::to_string(rest);
    // The leading zeros lost in the number come back: with three decimals 0.0015 gives rest 25,
    // padded to "0025" and shown as "002". Without them it would read as 25 hundredths.
    restDigits.insert(0, static_cast<std::size_t>(places) - restDigits.size(), '0');
    while (!restDigits.empty() && restDigits.back() == '0') restDigits.pop_back();
    const std::string shown =
        restDigits.empty() ? std::string("0") : restDigits.substr(0, static_cast<std::size_t>(decimals));

    // Adding whole keeps the leading zeros: 1000 + 5 gives "1005", and without its first digit
    // "005".
    const std::string rounded = (carry ? Incremented(integer) : integer) + "." + std::to_string(whole + rest).substr(1);
    const float magnitude = ParseFloat(rounded);
    value = negative ? -magnitude : magnitude;
    return AnsiString(shown);
}

AnsiString IntegerText(float value, bool& negative) {
    // Negative zero is not below 0, so it leaves the sign box unchecked.
    negative = value < 0;
    return AnsiString(ShortestFixed(std::trunc(std::fabs(value))));
}

CoordinateFields ShowCoordinate(float mils, int unit, int resolution) {
    float value = ConvertForDisplay(unit, true, mils);
    CoordinateFields fields;
    fields.Fraction = FractionText(value, resolution);
    // Must follow FractionText, which carries into value: taken earlier, 12.995 in two decimals
    // would show as 12 and 00.
    fields.Integer = IntegerText(value, fields.Negative);
    return fields;
}

bool ReadCoordinate(const CoordinateFields& fields, int unit, float& mils) {
    const int integer = TextToInt(fields.Integer);
    if (integer < 0) return false;
    const float display = static_cast<float>(integer) + FractionDigitsToReal(fields.Fraction);
    const float value = ConvertForDisplay(unit, false, display);
    mils = fields.Negative ? -value : value;
    return true;
}

float TypedCoordinate(const CoordinateFields& fields, int unit) {
    // The masks use a space for an unfilled place, so "12    " and "5 " must be trimmed to give
    // "12.5".
    const float typed = TextToReal(fields.Integer.Trim() + "." + fields.Fraction.Trim());
    const float value = ConvertForDisplay(unit, false, typed);
    return fields.Negative ? -value : value;
}
