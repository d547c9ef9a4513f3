/*
 * Runs Platform::Format over two tables, one of patterns whose exact output is known and one of
 * calls it must refuse, then checks malformed patterns and long output directly. Each table row
 * holds a lambda, so the Format call runs inside the test body and not while the suites are being
 * registered; an exception is then seen by the row's own test. The parameterised fixtures carry no
 * state, so a new case is just one more row. Refusal always means EConvertError, whether the
 * pattern or its arguments are at fault.
 */
#include "platform/system/text/Format.h"
#include "platform/system/types/SysErrors.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct FormatCase {
    const char* what;
    std::function<AnsiString()> run;
    std::string expected;  // what C's printf writes for the same pattern and values
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. Without it a failing case would be reported as a dump of bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.what; }

class FormatMatchesPrintf : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatMatchesPrintf, Case) { EXPECT_EQ(GetParam().run().str(), GetParam().expected); }

using Platform::Format;

struct Record {
    char name[4];  // fixed field, full, no terminating NUL
    std::int32_t channel;
};

// Several results rest on exact conversions. The short -1 is widened to int before %x, hence eight
// f digits; %hd keeps the low 16 bits, 70000 - 65536 = 4464. Exact ties round to the even digit:
// 12.25 gives 12.2 and -3.75 gives -3.8. 0.05 has no exact double and is stored slightly above, so
// -0.05 rounds away to -0.1.
INSTANTIATE_TEST_SUITE_P(
    Directives, FormatMatchesPrintf,
    ::testing::Values(
        FormatCase{"d", [] { return Format("%d", 42); }, "42"},
        FormatCase{"width", [] { return Format("%2d", 7); }, " 7"},
        FormatCase{"left", [] { return Format("%-5d|", 42); }, "42   |"},
        FormatCase{"zero pad negative", [] { return Format("%05d", -42); }, "-0042"},
        FormatCase{"plus and space", [] { return Format("%+d % d", 5, 5); }, "+5  5"},
        FormatCase{"i", [] { return Format("%i", -3); }, "-3"},
        FormatCase{"u of a negative int", [] { return Format("%u", -1); }, "4294967295"},
        FormatCase{"x of a negative short", [] { return Format("%x", std::int16_t{-1}); }, "ffffffff"},
        FormatCase{"d of an unsigned int", [] { return Format("%d", 4294967295u); }, "-1"},
        FormatCase{"ld of a 64-bit value", [] { return Format("%ld", std::int64_t{-5000000000}); }, "-5000000000"},
        FormatCase{"hd", [] { return Format("%hd", 70000); }, "4464"},
        FormatCase{"hex", [] { return Format("%x %X %04X", 255, 255, 10u); }, "ff FF 000A"},
        FormatCase{"alternate", [] { return Format("%#x %#o", 255, 8); }, "0xff 010"},
        FormatCase{"f default six decimals", [] { return Format("%f", 1.5); }, "1.500000"},
        FormatCase{"f of a float", [] { return Format("%.2f", 0.1f); }, "0.10"},
        FormatCase{"precision", [] { return Format("%.3f", 2.0005); }, "2.001"},
        FormatCase{"zero-padded float", [] { return Format("%08.3f", 3.14159); }, "0003.142"},
        FormatCase{"ties go to even", [] { return Format("%.0f %.0f %05.0f", 0.5, 1.5, 12.5); }, "0 2 00012"},
        FormatCase{"negative rounds", [] { return Format("%5.1f", -0.05); }, " -0.1"},
        FormatCase{"e", [] { return Format("%e %E", 12345.678, 0.000123); }, "1.234568e+04 1.230000E-04"},
        FormatCase{"g", [] { return Format("%g %g %g %G", 100000.0, 1000000.0, 0.0001, 1e-5); }, "100000 1e+06 0.0001 1E-05"},
        FormatCase{"alternate g", [] { return Format("%#g", 1.0); }, "1.00000"},
        FormatCase{"s left and right", [] { return Format("%-10s|%10s|", "abc", AnsiString("abc")); }, "abc       |       abc|"},
        FormatCase{"s precision", [] { return Format("%.2s", std::string("abcdef")); }, "ab"},
        FormatCase{"space flag on s", [] { return Format("% -5s|", "ab"); }, "ab   |"},
        FormatCase{"c from char and int", [] { return Format("%c%c%d", 'A', 'A' + 1, 3); }, "AB3"},
        FormatCase{"percent", [] { return Format("100%%"); }, "100%"},
        FormatCase{"bytes pass through", [] { return Format("[%s]", "\x95\x5C"); }, "[\x95\x5C]"},
        FormatCase{"point line",
                   [] { return Format("%7.1f %7.1f %5d %16s %2d", 12.25, -3.75f, 17, "R1", 2); },
                   "   12.2    -3.8    17               R1  2"},
        FormatCase{"fixed field stops at its size",
                   [] {
                       // Set from single characters because the literal "ABCD" needs a fifth byte
                       // for its NUL, which name has no room for.
                       const Record r{{'A', 'B', 'C', 'D'}, 9};
                       // The array's size has to bound the read. Searching for a NUL would run on
                       // into channel, whose first byte on a little-endian machine is 9, a tab.
                       return Format("%s/%d", r.name, r.channel);
                   },
                   "ABCD/9"}));

// There is no expected text, as every row must end in the same exception.
struct MismatchCase {
    const char* what;
    std::function<AnsiString()> run;
};

void PrintTo(const MismatchCase& c, std::ostream* os) { *os << c.what; }

class FormatMismatch : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(FormatMismatch, Throws) { EXPECT_THROW(GetParam().run(), EConvertError); }

// The kinds are strict: an int is not turned into a double for %f, nor a char into text for %s.
// The count must match both ways, so a surplus argument is refused too, where C's printf would
// ignore it.
INSTANTIATE_TEST_SUITE_P(
    Arguments, FormatMismatch,
    ::testing::Values(
        MismatchCase{"text for d", [] { return Format("%d", "12"); }},
        MismatchCase{"double for d", [] { return Format("%d", 1.0); }},
        MismatchCase{"int for f", [] { return Format("%f", 1); }},
        MismatchCase{"int for s", [] { return Format("%s", 65); }},
        MismatchCase{"char for s", [] { return Format("%s", 'A'); }},
        MismatchCase{"text for c", [] { return Format("%c", "A"); }},
        MismatchCase{"null text", [] { return Format("%s", static_cast<const char*>(nullptr)); }},
        MismatchCase{"too few", [] { return Format("%d %d", 1); }},
        MismatchCase{"none given", [] { return Format("%s"); }},
        MismatchCase{"too many", [] { return Format("%d", 1, 2); }},
        MismatchCase{"argument for a literal", [] { return Format("no directive", 1); }}));

// Patterns that are constants are checked while compiling; the same check
// guards the run-time entry.
TEST(Format, MalformedPatternIsRefused) {
    // Some of these are valid in C, such as %*d and %ls, but Format takes a narrower set. The rest
    // break off, name an unknown conversion, or carry a flag, precision or width that is refused.
    for (const char* pattern : {"%", "abc %", "%q", "%5%", "%*d", "%#d", "%05s", "%.2c", "%ls", "%hf", "%Ld", "%99999d"}) {
        const Platform::FormatDetail::Arg arg = Platform::FormatDetail::MakeArg(1);
        EXPECT_THROW(Platform::FormatDetail::FormatArgs(pattern, &arg, 1), EConvertError) << pattern;
        // FormatArgs could also throw because the int does not suit the directive, as with %05s.
        // CheckPattern sees no arguments, so a non-null result shows that the pattern itself is
        // refused.
        EXPECT_NE(Platform::FormatDetail::CheckPattern(pattern), nullptr) << pattern;
    }
    EXPECT_EQ(Platform::FormatDetail::CheckPattern("X%-7.1f N%-5u %s %c %lld %% %hhx"), nullptr);
}

TEST(Format, LongOutputIsWhole) {
    const AnsiString s = Format("%300d|%-300s|", 1, "x");
    // 300 for the padded number, 300 for the padded text and two bars make 602.
    EXPECT_EQ(s.Length(), 602);
    // SubString counts from 1: the right-aligned digit is character 300, the bar 301 and the x
    // 302.
    EXPECT_EQ(s.SubString(300, 2), "1|");
    EXPECT_EQ(s.SubString(302, 1), "x");
}

}  // namespace
