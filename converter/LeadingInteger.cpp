/*
 * Scans the text once from the front, building the magnitude in 64 bits and applying sign and
 * 32-bit limits only at the end.
 */
#include "converter/LeadingInteger.h"

#include "converter/TextChars.h"
#include "platform/system/text/Blanks.h"

#include <algorithm>
#include <limits>

std::int32_t LeadingInteger(std::string_view text, std::size_t& used) {
    used = 0;
    std::size_t i = 0;
    while (i < text.size() && Platform::IsScanSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digits = i;
    // One past the largest magnitude, so that the lowest value still fits.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    // Past the limit, digits are still consumed so `used` spans the whole number; the value peaks
    // at 21474836479, far from overflow.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        if (value < kLimit) value = value * 10 + (text[i] - '0');
    if (i == digits) return 0;
    used = i;
    value = std::min(value, kLimit);
    // Negated while still 64-bit, since 2147483648 has no positive 32-bit form.
    if (negative) return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t LeadingInteger(std::string_view text) {
    std::size_t used = 0;
    return LeadingInteger(text, used);
}
