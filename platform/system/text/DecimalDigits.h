#pragma once
// Decimal digits of a binary floating-point value, rounded the way the class
// library's number formatting rounds them.
#include <string>

namespace Platform {

struct DecimalDigits {
    bool negative = false;
    std::string digits;  // significant digits without trailing zeros; empty for zero
    int exponent = 0;    // the value is 0.<digits> x 10^exponent
    bool IsZero() const { return digits.empty(); }
};

// Starts from the 18 significant digits of |value| and rounds half away from
// zero to at most `precision` significant digits and at most `decimals`
// digits after the decimal point. value must be finite.
DecimalDigits ToDecimalDigits(double value, int precision, int decimals);

}  // namespace Platform
