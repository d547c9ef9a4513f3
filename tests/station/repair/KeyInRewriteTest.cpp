// The rewrites a key-in query passes before it is searched: reader numbers,
// numbers typed in thousandths, the power-of-ten factor and the coordinate
// formatter, each a table of the texts an operator types.
#include "platform/forms/Application.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/system/types/SysErrors.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInForm.h"
#include "station/common/KeyInSettings.h"

#include <gtest/gtest.h>

namespace {

// One row of a rewrite table: the text as typed and the whole text expected back. A failing row
// prints its input, so rows can be added without naming them.
struct Rewrite {
    const char* in;
    const char* out;
};

TEST(KeyInRewrite, ReadModeTurnsReaderNumbersIntoChannels) {
    // Adding 6144 to a number after B gives its channel, so B34 becomes 34 + 6144 = 6178, while a
    // number after T stays as it is. A letter with no digits behind it drops out, as in "12B" or a
    // lone "B". The largest 32-bit number still converts, to 2147489791, so the sum itself may
    // pass 32 bits. A marker line that starts with ### comes back unchanged.
    const Rewrite cases[] = {
        {"T12+B34", "12+6178"}, {"B0", "6144"}, {"12B", "12"}, {"t5+b5", "5+6149"},
        {"TB7", "6151"}, {"B", ""}, {"B2147483647", "2147489791"}, {"###3", "###3"},
    };
    for (const Rewrite& c : cases) EXPECT_EQ(TForm2::ConvertReadKeyIn(c.in), c.out) << c.in;
    // A bottom reader number beyond 32 bits is a conversion error.
    EXPECT_THROW(TForm2::ConvertReadKeyIn("12+B2147483648"), EConvertError);
    // A number far past the limit must fail the same way as one that is over it by one.
    EXPECT_THROW(TForm2::ConvertReadKeyIn("B99999999999"), EConvertError);
}

TEST(KeyInRewrite, ThousandthsMoveTheDecimalPoint) {
    // The point moves three places left in the text itself, so the digits stay as typed: "12000"
    // gives "12.000" with its zeros, and "5" is padded to "0.005". In "1.2.3" the number read is
    // "1.2", which becomes "0.0012", and the rest ".3" follows it untouched. Marker and "Panel:"
    // lines pass through.
    const Rewrite mm[] = {
        {"12345+678", "12.345+0.678"}, {"5", "0.005"}, {"1.5", "0.0015"}, {"12000", "12.000"},
        {"-12", "-0.012"}, {"7", "0.007"}, {"0", "0.000"}, {"1234567", "1234.567"},
        {"U12", "U0.012"}, {"1.2.3", "0.0012.3"}, {"100*200/300", "0.100*0.200/0.300"},
        {"###12", "###12"}, {"Panel: 3", "Panel: 3"}, {"", ""},
    };
    for (const Rewrite& c : mm) EXPECT_EQ(TForm2::ConvertKeyInMm(c.in), c.out) << c.in;
    // Here the point moves a single place, so 12345 reads 1234.5 and 1.5 reads 0.15.
    const Rewrite mils[] = {
        {"12345+678", "1234.5+67.8"}, {"5", "0.5"}, {"1.5", "0.15"}, {"10", "1.0"}, {"7", "0.7"},
        {"###12", "###12"},
    };
    for (const Rewrite& c : mils) EXPECT_EQ(TForm2::ConvertKeyInMils(c.in), c.out) << c.in;
}

TEST(KeyInRewrite, ScalingMultipliesEveryNumberByAPowerOfTen) {
    // Unlike the thousandths rewrites, scaling drops trailing zeros: "12.50" with exponent -1
    // gives "1.25". A number with two points is left alone, so "1.2.3" stays "1.2.3" even with
    // exponent 1.
    const struct {
        const char* in;
        int exponent;
        const char* out;
    } cases[] = {
        {"12.5", 1, "125"}, {"12", 1, "120"}, {"125", -1, "12.5"}, {"12.50", -1, "1.25"},
        {"100+200", 2, "10000+20000"}, {"1.5", 3, "1500"}, {"1500", -3, "1.5"}, {"1", -3, "0.001"},
        {"1+2*3/4", 1, "10+20*30/40"}, {"0.07/3", 4, "700/30000"}, {"1.2.3", 1, "1.2.3"},
        {"12.5", 0, "12.5"}, {"###12", 2, "###12"}, {"Panel: 3", 2, "Panel: 3"},
    };
    for (const auto& c : cases) EXPECT_EQ(TForm2::ScaleKeyInNumbers(c.in, c.exponent), c.out) << c.in << " e" << c.exponent;
}

class KeyInWindowSettings : public ::testing::Test {
protected:
    // The formatter and the settings reader are called without the form as an argument and follow
    // its boxes, so the form has to exist before either runs.
    void SetUp() override { Application->CreateForm(KeyInForm); }
};

TEST_F(KeyInWindowSettings, CoordinatesAreFormattedToFourDecimalsOrOneWithThousandths) {
    // Trailing zeros go after rounding, and a small negative that rounds to nothing gives "0"
    // without a minus sign: -0.00004 at four decimals, -0.04 at one.
    const struct {
        float value;
        bool thousandths;
        const char* out;
    } cases[] = {
        {12.5f, false, "12.5"}, {100, false, "100"}, {-0.00004f, false, "0"}, {2.34567f, false, "2.3457"},
        {-1.25f, false, "-1.25"}, {1234.5678f, true, "1234.6"}, {100, true, "100"}, {-0.04f, true, "0"},
    };
    for (const auto& c : cases) {
        KeyInForm->Div1000->Checked = c.thousandths;
        EXPECT_EQ(TForm2::FormatKeyInCoordinate(c.value), c.out) << c.value << (c.thousandths ? " /1000" : "");
    }
}

TEST_F(KeyInWindowSettings, TheScaleExponentFollowsTheFactorBoxes) {
    // Multiplying gives a positive exponent and dividing a negative one, so 1000 with the divide
    // box gives -3. An empty, zero or negative factor counts as no scaling. A factor between two
    // powers takes the lower one: 500 gives 2.
    const struct {
        bool multiply, divide;
        const char* factor;
        int exponent;
    } cases[] = {
        {false, false, "100", 0}, {true, false, "10", 1}, {true, false, "10000", 4}, {false, true, "1000", -3},
        {true, false, "", 0}, {true, false, "0", 0}, {false, true, "-100", 0}, {true, false, "500", 2},
    };
    // No row checks both boxes, because the window lets just one scaling box stay checked.
    for (const auto& c : cases) {
        KeyInForm->MultiplicatorCkBox->Checked = c.multiply;
        KeyInForm->DivisorCkBox->Checked = c.divide;
        KeyInForm->NumericalComboBox->Text = c.factor;
        EXPECT_EQ(KeyInScaleExponent(ReadKeyInSettings()), c.exponent)
            << (c.multiply ? "* " : "") << (c.divide ? "/ " : "") << '"' << c.factor << '"';
    }
}

}  // namespace
