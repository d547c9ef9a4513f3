// The coordinate group's texts: rounding half away from zero on the shortest
// decimal digits of the value, the sign box, and reading the texts back.
#include "station/common/LengthUnits.h"
#include "station/view/CoordinateText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShowCase {
    float value;   // in the display unit
    int resolution;
    const char* integer;
    const char* fraction;
    bool negative;
    float rounded;
};

std::string ShowName(const ::testing::TestParamInfo<ShowCase>& info) { return "Case" + std::to_string(info.index); }

class CoordinateShow : public ::testing::TestWithParam<ShowCase> {};

TEST_P(CoordinateShow, FractionThenIntegerOfTheRoundedValue) {
    const ShowCase& c = GetParam();
    float value = c.value;
    const AnsiString fraction = FractionText(value, c.resolution);
    bool negative = !c.negative;
    const AnsiString integer = IntegerText(value, negative);
    EXPECT_EQ(integer, AnsiString(c.integer));
    EXPECT_EQ(fraction, AnsiString(c.fraction));
    EXPECT_EQ(negative, c.negative);
    EXPECT_FLOAT_EQ(value, c.rounded);
}

INSTANTIATE_TEST_SUITE_P(
    MilsAndMm, CoordinateShow,
    ::testing::Values(ShowCase{12.345f, kResolutionMils, "12", "35", false, 12.355f},
                      ShowCase{0.5f, kResolutionMils, "0", "5", false, 0.5f},
                      ShowCase{-0.5f, kResolutionMils, "0", "5", true, -0.5f},
                      ShowCase{99.996f, kResolutionMils, "100", "00", false, 100.006f},
                      // 12.995f is 12.99499988...: its shortest digits decide.
                      ShowCase{12.995f, kResolutionMils, "13", "00", false, 13.005f},
                      ShowCase{-12.995f, kResolutionMils, "13", "00", true, -13.005f},
                      ShowCase{12.0f, kResolutionMils, "12", "0", false, 12.0f},
                      ShowCase{-0.0004f, kResolutionMils, "0", "0", false, 0.0f},   // rounds to no sign
                      ShowCase{2.9996f, kResolutionMm, "3", "000", false, 3.0006f},
                      // The rounded fraction 0.0015 is written without an exponent.
                      ShowCase{1.0005f, kResolutionMm, "1", "001", false, 1.0015f},
                      ShowCase{12.34f, 10, "12", "3", false, 12.34f},
                      ShowCase{12.36f, 10, "12", "4", false, 12.46f},
                      ShowCase{123456.7f, kResolutionMils, "123456", "7", false, 123456.7f}),
    ShowName);

TEST(CoordinateText, MilsAreShownInMmWithTheSinglePrecisionFactor) {
    EXPECT_EQ(ShowCoordinate(25.4f, LengthUnit::Mm, kResolutionMm), (CoordinateFields{"0", "645", false}));
    EXPECT_EQ(ShowCoordinate(-12.345f, LengthUnit::Mils, kResolutionMils), (CoordinateFields{"12", "35", true}));
}

TEST(CoordinateText, FieldsReadBackInMils) {
    float mils = 7;
    ASSERT_TRUE(ReadCoordinate({"1   ", "0  ", false}, LengthUnit::Mm, mils));
    EXPECT_FLOAT_EQ(mils, 39.370079f);
    ASSERT_TRUE(ReadCoordinate({"12    ", "35", true}, LengthUnit::Mils, mils));
    EXPECT_FLOAT_EQ(mils, -12.35f);
    ASSERT_TRUE(ReadCoordinate({"      ", "5 ", false}, LengthUnit::Mils, mils));
    EXPECT_FLOAT_EQ(mils, 0.5f);

    // An integer part that does not convert keeps the old value.
    mils = 7;
    EXPECT_FALSE(ReadCoordinate({"-", "5", false}, LengthUnit::Mils, mils));
    EXPECT_EQ(mils, 7.0f);

    // While typing, the texts join around a point: "12" and "5" are 12.5.
    EXPECT_FLOAT_EQ(TypedCoordinate({"12    ", "5 ", true}, LengthUnit::Mils), -12.5f);
    EXPECT_FLOAT_EQ(TypedCoordinate({"1   ", "0  ", false}, LengthUnit::Mm), 39.370079f);
}

}  // namespace
