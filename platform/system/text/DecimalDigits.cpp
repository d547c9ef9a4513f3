/*
 * Prints the magnitude in scientific form, cuts the digits to the count allowed and carries any
 * round-up by hand.
 */
#include "platform/system/text/DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace Platform {

DecimalDigits ToDecimalDigits(double value, int precision, int decimals) {
    DecimalDigits d;
    if (value == 0.0 || !std::isfinite(value)) return d;
    constexpr int kSignificant = 18;
    // "d.ddddddddddddddddde+XX": exact decimal rounding of the binary value.
    const std::string text = fmt::format("{:.{}e}", std::fabs(value), kSignificant - 1);
    d.digits = text.substr(0, 1) + text.substr(2, kSignificant - 1);
    // Scientific form has one digit before the point, hence the extra 1: 99.75 has exponent 2.
    d.exponent = std::atoi(text.c_str() + text.find('e') + 1) + 1;

    // Summed as long long so that a huge decimals cannot overflow.
    const long long keep = std::min<long long>(std::clamp(precision, 1, kSignificant),
                                               static_cast<long long>(d.exponent) + std::max(decimals, 0));
    if (keep < 0) { d.digits.clear(); return d; }
    if (keep < kSignificant) {
        const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
        d.digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            std::size_t i = d.digits.size();
            while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
            // All nines carry out: 99.75 with no decimals keeps "99", becomes "100" with exponent
            // 3, then "1".
            if (i == 0) { d.digits.insert(d.digits.begin(), '1'); ++d.exponent; }
            else ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Set last, so -0.04 rounded to one decimal has no sign.
    d.negative = std::signbit(value) && !d.digits.empty();
    return d;
}

}  // namespace Platform
