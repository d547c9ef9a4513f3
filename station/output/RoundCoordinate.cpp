#include "station/document/Form2.h"

#include <algorithm>
#include <climits>
#include <cmath>

// The first decimal digit of |x| decides: 5 or more rounds away from zero.
int TForm2::RoundCoordinate(float x) {
    if (std::isnan(x)) return 0;
    // From 2^24 on a float holds whole numbers only; the result stays an int.
    if (std::fabs(x) >= 16777216.0f)
        return static_cast<int>(std::clamp<double>(x, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    const float s = x >= 0 ? 1.0f : -1.0f;
    const long long tenths = static_cast<long long>(10.0f * x) * static_cast<long long>(s);
    if (tenths % 10 >= 5) x += s;
    return static_cast<int>(std::trunc(x));
}
