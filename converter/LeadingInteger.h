#pragma once
// The integer at the start of a text as the C library's atoi reads it, which
// is how the converters read the numbers of their input formats.
#include <cstddef>
#include <cstdint>
#include <string_view>

// Leading white space, a sign, then decimal digits up to the first other
// character; 0 when there are no digits. Values beyond 32 bits are held at
// the nearest end. `used` is the length read up to the last digit, 0 when
// there was none.
std::int32_t LeadingInteger(std::string_view text, std::size_t& used);
std::int32_t LeadingInteger(std::string_view text);
