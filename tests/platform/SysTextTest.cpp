/*
 * Checks the conversions between text and numbers, formatting by pattern, hex text, and the case
 * and trim functions. Most checks are tables: a struct holds the input and the expected result, a
 * parameterized test runs each row, and PrintTo names the row in a failure. The parsing tests put
 * one text through several entry points, so the variants that report, throw or fall back on a
 * default must agree on what is a number.
 */
#include "platform/system/types/SysErrors.h"
#include "platform/system/text/SysText.h"
#include "tests/platform/CodePageScope.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

// When ok is false the value is not looked at; such rows carry 0 as a filler.
struct IntCase {
    const char* text;
    bool ok;
    int value;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the struct's
// namespace. PrintToString quotes the text, which makes blanks at its ends visible.
void PrintTo(const IntCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class StrToIntText : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntText, ParsesOrRefuses) {
    const auto& c = GetParam();
    // No row expects 12345, so a failed parse that wrote to v would show.
    int v = 12345;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok);
    if (c.ok) {
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(StrToInt(c.text), c.value);
        EXPECT_EQ(AnsiString(c.text).ToInt(), c.value);
    } else {
        EXPECT_EQ(v, 12345) << "a failed parse leaves the value alone";
        EXPECT_THROW(StrToInt(c.text), EConvertError);
        EXPECT_EQ(StrToIntDef(c.text, -99), -99);
    }
}

// Blanks may lead but not trail. Decimal text must fit a signed int, so 2147483648 is one too
// many, while hex may fill all 32 bits and is read as two's complement: $FFFFFFFF is -1, and
// $100000000, which needs a 33rd bit, is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntText,
    ::testing::Values(IntCase{"123", true, 123}, IntCase{"  42", true, 42}, IntCase{"-7", true, -7},
                      IntCase{"+7", true, 7}, IntCase{"007", true, 7}, IntCase{"$FF", true, 255},
                      IntCase{"0x1f", true, 31}, IntCase{"-$10", true, -16}, IntCase{"$FFFFFFFF", true, -1},
                      IntCase{"2147483647", true, 2147483647},
                      IntCase{"-2147483648", true, std::numeric_limits<int>::min()},
                      IntCase{"", false, 0}, IntCase{"  ", false, 0}, IntCase{"12 ", false, 0},
                      IntCase{"1.5", false, 0}, IntCase{"abc", false, 0}, IntCase{"12a", false, 0},
                      IntCase{"-", false, 0}, IntCase{"0x", false, 0}, IntCase{"$", false, 0},
                      IntCase{"2147483648", false, 0}, IntCase{"-2147483649", false, 0},
                      IntCase{"99999999999999999999999", false, 0}, IntCase{"$100000000", false, 0}));

struct FloatCase {
    const char* text;
    bool ok;
    double value;
};

void PrintTo(const FloatCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class StrToFloatText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(StrToFloatText, ParsesOrRefuses) {
    const auto& c = GetParam();
    double v = 12345.0;
    EXPECT_EQ(TryStrToFloat(c.text, v), c.ok);
    if (c.ok) {
        // Compared exactly, without a tolerance: the parser must reach the same double as the
        // compiler does for the literal, also for 0.1, which has no exact binary form.
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(StrToFloat(c.text), c.value);
    } else {
        EXPECT_EQ(v, 12345.0);
        EXPECT_THROW(StrToFloat(c.text), EConvertError);
        EXPECT_THROW(AnsiString(c.text).ToDouble(), EConvertError);
        EXPECT_EQ(StrToFloatDef(c.text, -1.5), -1.5);
    }
}

// Unlike the integers, a number may have blanks on both sides. Too small a value becomes 0
// (1e-400), but too large a one is refused (1e400). The inf, nan and hex forms are refused
// although strtod would take them.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToFloatText,
    ::testing::Values(FloatCase{"1.5", true, 1.5}, FloatCase{" -2.25 ", true, -2.25}, FloatCase{".5", true, 0.5},
                      FloatCase{"5.", true, 5.0}, FloatCase{"+3", true, 3.0}, FloatCase{"1e3", true, 1000.0},
                      FloatCase{"1.5E-2", true, 0.015}, FloatCase{"0.1", true, 0.1}, FloatCase{"1e-400", true, 0.0},
                      FloatCase{"", false, 0}, FloatCase{".", false, 0}, FloatCase{"-", false, 0},
                      FloatCase{"1e", false, 0}, FloatCase{"1e+", false, 0}, FloatCase{"1,5", false, 0},
                      FloatCase{"1.2.3", false, 0}, FloatCase{"--1", false, 0}, FloatCase{"inf", false, 0},
                      FloatCase{"nan", false, 0}, FloatCase{"0x1p3", false, 0}, FloatCase{"1e400", false, 0},
                      FloatCase{"12mm", false, 0}));

// precision counts significant digits. digits depends on the format: decimals for ffFixed, and for
// ffGeneral the least number of exponent digits, so 1234567 at precision 4 is 1.235E6 with 0 and
// 1.235E06 with 2.
struct FloatTextCase {
    double value;
    TFloatFormat format;
    int precision;
    int digits;
    const char* expected;
};

void PrintTo(const FloatTextCase& c, std::ostream* os) {
    *os << c.value << (c.format == ffFixed ? " fixed " : " general ") << c.precision << "," << c.digits;
}

class FloatToStrFText : public ::testing::TestWithParam<FloatTextCase> {};

TEST_P(FloatToStrFText, Formats) {
    const auto& c = GetParam();
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits).str(), c.expected);
}

// Fixed text is rounded twice: 1234.5678 at precision 6 becomes 1234.57, and three decimals then
// make it 1234.570. Six whole digits against a precision of 4, as in 123456.789, give the exponent
// form instead.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStrFText,
    ::testing::Values(
        FloatTextCase{3.14159, ffFixed, 7, 2, "3.14"},
        FloatTextCase{1234.5, ffFixed, 15, 3, "1234.500"},
        FloatTextCase{2.5, ffFixed, 15, 0, "3"},            // half away from zero
        FloatTextCase{-2.5, ffFixed, 15, 0, "-3"},
        FloatTextCase{0.125, ffFixed, 15, 2, "0.13"},       // printf would give 0.12
        FloatTextCase{2.675, ffFixed, 15, 2, "2.67"},       // the double lies below 2.675
        FloatTextCase{-0.001, ffFixed, 15, 2, "0.00"},      // no sign on a zero
        FloatTextCase{0.05, ffFixed, 15, 1, "0.1"},
        FloatTextCase{9.999, ffFixed, 15, 2, "10.00"},
        FloatTextCase{1234.5678, ffFixed, 6, 3, "1234.570"},  // precision rounds first
        FloatTextCase{123456.789, ffFixed, 4, 2, "1.235E5"},  // more whole digits than precision
        FloatTextCase{1e20, ffFixed, 15, 2, "1E20"},
        FloatTextCase{1234.5678, ffGeneral, 6, 0, "1234.57"},
        FloatTextCase{1234567.0, ffGeneral, 4, 0, "1.235E6"},
        FloatTextCase{1234567.0, ffGeneral, 4, 2, "1.235E06"},
        FloatTextCase{0.5, ffGeneral, 15, 0, "0.5"}));

struct ShortestCase {
    double value;
    const char* expected;
};

void PrintTo(const ShortestCase& c, std::ostream* os) { *os << c.expected; }

class FloatToStrText : public ::testing::TestWithParam<ShortestCase> {};

TEST_P(FloatToStrText, FifteenSignificantDigits) {
    EXPECT_EQ(FloatToStr(GetParam().value).str(), GetParam().expected);
    EXPECT_EQ(AnsiString(GetParam().value).str(), GetParam().expected);
}

// 0.1 + 0.2 is stored as 0.30000000000000004 and reads 0.3 at 15 digits. 123456789012345 has 15
// whole digits and stays plain; 1e15 has 16 and takes an exponent.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStrText,
    ::testing::Values(ShortestCase{0.0, "0"}, ShortestCase{100.0, "100"}, ShortestCase{1.5, "1.5"},
                      ShortestCase{-0.25, "-0.25"}, ShortestCase{0.1 + 0.2, "0.3"},
                      ShortestCase{1.0 / 3.0, "0.333333333333333"}, ShortestCase{2.0 / 3.0, "0.666666666666667"},
                      ShortestCase{0.1f, "0.100000001490116"}, ShortestCase{123456789012345.0, "123456789012345"},
                      ShortestCase{1e15, "1E15"}, ShortestCase{1e20, "1E20"}, ShortestCase{-2.5e-10, "-2.5E-10"},
                      ShortestCase{0.001, "0.001"}, ShortestCase{1e-7, "1E-7"},
                      ShortestCase{std::numeric_limits<double>::infinity(), "INF"},
                      ShortestCase{-std::numeric_limits<double>::infinity(), "-INF"},
                      ShortestCase{std::nan(""), "NAN"}));

struct PatternCase {
    const char* pattern;
    double value;
    const char* expected;
};

void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.pattern << " " << c.value; }

class FormatFloatPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FormatFloatPattern, Formats) {
    EXPECT_EQ(FormatFloat(GetParam().pattern, GetParam().value).str(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatFloatPattern,
    ::testing::Values(
        PatternCase{"0", 1234, "1234"}, PatternCase{"0", -1234, "-1234"}, PatternCase{"0", 0.5, "1"},
        PatternCase{"0", 0, "0"},
        PatternCase{"0.00", 1234, "1234.00"}, PatternCase{"0.00", -1234, "-1234.00"}, PatternCase{"0.00", 0.5, "0.50"},
        PatternCase{"0.00", 0, "0.00"}, PatternCase{"0.00", -0.001, "0.00"}, PatternCase{"0.00", 2.675, "2.67"},
        PatternCase{"#.##", 1234, "1234"}, PatternCase{"#.##", -1234, "-1234"}, PatternCase{"#.##", 0.5, ".5"},
        PatternCase{"#.##", 0, ""},
        PatternCase{"#,##0.00", 1234, "1,234.00"}, PatternCase{"#,##0.00", -1234, "-1,234.00"},
        PatternCase{"#,##0.0", 1234567.89, "1,234,567.9"}, PatternCase{"#,##0", 999.5, "1,000"},
        PatternCase{"#,##0.00;(#,##0.00)", -1234, "(1,234.00)"}, PatternCase{"#,##0.00;(#,##0.00)", 0.5, "0.50"},
        PatternCase{"#,##0.00;;Zero", -1234, "-1,234.00"}, PatternCase{"#,##0.00;;Zero", 0, "Zero"},
        PatternCase{"#,##0.00;;Zero", 0.001, "Zero"},
        PatternCase{"00.0#", 5.1, "05.1"}, PatternCase{"00.0#", 5.125, "05.13"},
        PatternCase{"0.000", 12.3456, "12.346"}, PatternCase{"0.0 mm", 2.54, "2.5 mm"},
        PatternCase{"'X='0.0", 3, "X=3.0"}, PatternCase{"\"a;b\" 0", 7, "a;b 7"},
        PatternCase{"", 0.1, "0.1"}));

TEST(FormatFloat, UnsupportedPatternsThrow) {
    for (const char* pattern : {"0.00E+00", "0 - 0", "0;0;0;0"}) EXPECT_THROW(FormatFloat(pattern, 1.0), EConvertError) << pattern;
}

TEST(SysText, IntegerText) {
    EXPECT_EQ(IntToStr(-5), "-5");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    EXPECT_EQ(IntToHex(1045, 0), "415");
    // The second argument is a least width, not a limit: -1 shows all the digits of its type, 8
    // for int, 4 for int16_t and 16 for int64_t.
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
    EXPECT_EQ(IntToHex(std::int16_t{-1}, 2), "FFFF");
    EXPECT_EQ(IntToHex(std::int64_t{-1}, 1), "FFFFFFFFFFFFFFFF");
}

TEST(SysText, FreeCaseAndTrimFunctionsSkipTrailBytes) {
    // In code page 932 the byte 83 leads a two-byte character whose second byte can equal an ASCII
    // letter, here 61 (a) or 41 (A). Changing case byte by byte would turn 83 61 into 83 41,
    // another character.
    CodePageScope scope(932);
    const AnsiString text = " \x83\x61x\x83\x41X ";  // ヂ x ア X
    EXPECT_EQ(UpperCase(text), " \x83\x61X\x83\x41X ");
    EXPECT_EQ(LowerCase(text), " \x83\x61x\x83\x41x ");
    EXPECT_EQ(Trim(text), "\x83\x61x\x83\x41X");
    EXPECT_EQ(TrimLeft(text), "\x83\x61x\x83\x41X ");
    EXPECT_EQ(TrimRight(text), " \x83\x61x\x83\x41X");
    EXPECT_TRUE(SameText("Board.QRN", "BOARD.qrn"));
    EXPECT_FALSE(SameText("\x83\x61", "\x83\x41"));  // ヂ and ア differ in a trail byte only
    // By byte values a (97) comes after A (65); the result is negative only because case is
    // ignored and c then meets d.
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
}

}  // namespace
