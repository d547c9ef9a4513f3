#pragma once
// Conversion of a real to an integer with rounding toward zero. Board data
// come from files, so a value beyond int saturates instead of being undefined.
#include <cmath>
#include <limits>

inline int TruncToInt(long double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<long double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<long double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The same for the product of two floats, which a double holds exactly: as
// exact as the long double product and cheaper, for the millions of
// coordinates of a render.
inline int TruncProductToInt(float a, float b) {
    const double value = static_cast<double>(a) * static_cast<double>(b);
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
