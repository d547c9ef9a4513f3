// The edit-field converters: the exact results for bad input are what the
// callers rely on.
#include "station/common/ValueText.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueText, TextToIntKeepsDigitsAndALeadingSign) {
    // Characters that are neither digits nor signs are dropped, and the first sign before any
    // digit counts: "x-5" is -5, "1-2" is 12. No digits and no sign give 0, but a sign alone or a
    // value outside the int range gives -1, which looks the same as a typed -1.
    const struct { const char* text; int value; } cases[] = {
        {"", 0}, {"12a3", 123}, {" 45", 45}, {"1-2", 12}, {"-7", -7}, {"+8", 8},
        {"-", -1}, {"+", -1}, {"abc", 0}, {"x", 0}, {"99999999999", -1},
        {"2147483648", -1}, {"-2147483648", -2147483648}, {"2147483647", 2147483647},
        {"x-5", 5}, {"--5", -5}, {"-+5", -5}, {"+-", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(ValueText, TextToRealKeepsDigitsAndPoints) {
    // A comma and an exponent letter are dropped, not interpreted: "1,5" is 15 and "1e3" is 13. A
    // second point makes the result 0.
    const struct { const char* text; float value; } cases[] = {
        {"", 0.0f}, {"1.5mm", 1.5f}, {"-.25", -0.25f}, {"1,5", 15.0f}, {"1e3", 13.0f},
        {"1.2.3", 0.0f}, {".", 0.0f}, {"-", 0.0f}, {"abc", 0.0f}, {"m2.5", 2.5f},
        {"0.1", 0.1f}, {"12.995", 12.995f},
    };
    for (const auto& c : cases) EXPECT_EQ(TextToReal(c.text), c.value) << '"' << c.text << '"';
}

TEST(ValueText, FractionDigitsToRealIsTheFractionOfTheDigits) {
    // Leading zeros count, so "0625" is 0.0625; a sign does not.
    const struct { const char* text; float value; } cases[] = {
        {"5", 0.5f}, {"0625", 0.0625f}, {"12x", 0.12f}, {"", 0.0f}, {"1", 0.1f},
        {"x.-", 0.0f}, {"-25", 0.25f},
    };
    for (const auto& c : cases) EXPECT_EQ(FractionDigitsToReal(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(FractionDigitsToReal("5"), 0.5f);
    EXPECT_EQ(FractionDigitsToReal("1"), static_cast<float>(0.1));
}

}  // namespace
