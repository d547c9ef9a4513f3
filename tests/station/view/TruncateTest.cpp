// The coordinate truncation of the renderer: the product of two floats in a
// double truncates exactly as in extended precision, limits and NaN included.
#include "station/view/Truncate.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

float FloatOfBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

}  // namespace

TEST(Truncate, ProductOfTwoFloatsTruncatesAsInExtendedPrecision) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float cases[][2] = {
        {0, 0},          {1.5f, 2},          {-1.5f, 2},        {2.9999998f, 1},   {-2.9999998f, 1},
        {12000, 0.16f},  {8999.99f, 0.12f},  {-0.3f, 0.1f},     {3e9f, 1},         {-3e9f, 1},
        {2.1474836e9f, 1}, {-2.1474836e9f, 1}, {inf, 1},        {-inf, 2},         {inf, 0},
        {1e30f, 1e30f},  {-1e30f, 1e30f},    {1e-30f, 1e-30f},  {0.1f, 10},        {7, 1.0f / 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncProductToInt(c[0], c[1]), TruncToInt(static_cast<long double>(c[0]) * c[1]))
            << c[0] << " * " << c[1];
    EXPECT_EQ(TruncProductToInt(std::numeric_limits<float>::quiet_NaN(), 1), 0);
    // Board coordinates times a view scale, over many bit patterns.
    std::uint32_t state = 7;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1664525u + 1013904223u;
        const float a = FloatOfBits((state & 0x807FFFFFu) | ((0x70u + (state >> 24) % 0x30u) << 23));
        state = state * 1664525u + 1013904223u;
        const float b = FloatOfBits((state & 0x007FFFFFu) | ((0x78u + (state >> 24) % 0x10u) << 23));
        ASSERT_EQ(TruncProductToInt(a, b), TruncToInt(static_cast<long double>(a) * b)) << a << " * " << b;
    }
}
