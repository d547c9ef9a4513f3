// The intermediate point text: both forms, the pad tokens and incomplete points.
#include "records/PointText.h"

#include <gtest/gtest.h>

namespace {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using BoardRecords::PointFileVersion;
using BoardRecords::ShapeDeleted;
using BoardRecords::ShapeRound;

// The second argument picks the form. With 1 a point is nine fields: four numbers, net, side, two
// names and a pad flag. The channel is not in the text; it is the point's place in it, so the
// second point gets 1.
TEST(PointText, PartsFormBuildsNamedPinsNumberedFromZero) {
    const auto points = PointText::ParsePoints(
        "  100.5   200.0    1.0    2.0     7     1               R1               10K  1\n"
        "-3 4 5 6 8 0 U1.14 SOIC-14 0\r\n",
        1);
    ASSERT_EQ(points.size(), 2u);
    const POINT_DATA& a = points[0];
    EXPECT_EQ(a.Chnb, 0);
    EXPECT_EQ(a.Net, 7);
    EXPECT_EQ(a.X, 100.5f);
    EXPECT_EQ(a.ImportX, 100.5f);
    EXPECT_EQ(a.Y, 200.0f);
    EXPECT_EQ(a.FixtureX, 0);   // the second pair is dropped in this form
    EXPECT_EQ(a.FixtureY, 0);
    EXPECT_EQ(a.Side, 1);
    EXPECT_EQ(a.Shape, ShapeRound);
    // This form carries no pad sizes, so both halves take the default of 10.
    EXPECT_EQ(a.PadHalfWidth, 10);
    EXPECT_EQ(a.PadHalfHeight, 10);
    EXPECT_STREQ(a.PartsId, "R1");
    EXPECT_STREQ(a.Contents, "10K");
    EXPECT_EQ(points[1].Chnb, 1);
    EXPECT_EQ(points[1].Shape, ShapeDeleted);   // pad flag 0
    EXPECT_STREQ(points[1].PartsId, "U1.14");
    EXPECT_STREQ(points[1].Contents, "SOIC-14");
}

TEST(PointText, ApsFormTakesEveryFieldAndNoNames) {
    // With 0 a point is ten numbers, the last four being shape, rotation and the two half sizes.
    // The second point has no line end after it and still counts.
    const auto points = PointText::ParsePoints("1.5 2.5 3.5 4.5 9 1 12 45 20 30\n10 20 30 40 -1 0 2 0 65537 7", 0);
    ASSERT_EQ(points.size(), 2u);
    const POINT_DATA& p = points[0];
    EXPECT_EQ(p.X, 1.5f);
    EXPECT_EQ(p.ImportY, 2.5f);
    EXPECT_EQ(p.FixtureX, 3.5f);
    EXPECT_EQ(p.FixtureY, 4.5f);
    EXPECT_EQ(p.Net, 9);
    EXPECT_EQ(p.Side, 1);
    EXPECT_EQ(p.Shape, 12);
    EXPECT_EQ(p.Rotation, 45);
    EXPECT_EQ(p.PadHalfWidth, 20);
    EXPECT_EQ(p.PadHalfHeight, 30);
    EXPECT_STREQ(p.PartsId, "");
    EXPECT_EQ(points[1].Net, -1);
    // 65537 is 65536 + 1, so 1 is left; the point is not rejected for it.
    EXPECT_EQ(points[1].PadHalfWidth, 1);   // low 16 bits
    EXPECT_EQ(points[1].Chnb, 1);
}

// name1 carries shape X rotation, name2 width X height; the numbers are what the point must hold
// afterwards.
struct PadCase {
    const char* name1;
    const char* name2;
    std::int16_t shape, rotation, halfWidth, halfHeight;
};

// Reading stops at the first step that fails, and values read before it stay. For 12X the shape 12
// is kept, the rotation stays 0 and WH:=25X40 is ignored; for 33XY the width 33 is kept and the
// height stays 10.
TEST(PointText, PadTokensAreReadStepByStepAndReplaceTheNames) {
    const PadCase cases[] = {
        {"FIGDEG:=12X90", "WH:=25X40", 12, 90, 25, 40},
        {"xFIGDEG:=5X0", "WH:=8X8", 5, 0, 8, 8},
        {"FIGDEG:=12X", "WH:=25X40", 12, 0, 10, 10},     // rotation fails: the sizes keep their defaults
        {"FIGDEG:=1X", "WH:=25X40", 2, 0, 10, 10},       // fewer than three characters
        {"FIGDEG:=X90", "WH:=25X40", 2, 0, 10, 10},      // no leading digit
        {"FIGDEG:=6X30", "WH:=2", 6, 30, 10, 10},
        {"FIGDEG:=6X30", "WH:=33XY", 6, 30, 33, 10},
        {"FIGDEG:=6X30", "NOSIZE", 6, 30, 10, 10},
        {"FIGDEG:=99999999999X1", "WH:=1X1", -1, 1, 1, 1},   // saturated, then its low 16 bits
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(std::string(c.name1) + " " + c.name2);
        const std::string line = std::string("1 2 3 4 5 0 ") + c.name1 + " " + c.name2 + " 1\n";
        const auto points = PointText::ParsePoints(line, 1);
        ASSERT_EQ(points.size(), 1u);
        // In the last case the figure stops at 2147483647, whose low 16 bits are all ones, which
        // is -1 as an int16.
        EXPECT_EQ(points[0].Shape, c.shape);
        EXPECT_EQ(points[0].Rotation, c.rotation);
        EXPECT_EQ(points[0].PadHalfWidth, c.halfWidth);
        EXPECT_EQ(points[0].PadHalfHeight, c.halfHeight);
        // The marks replace both names even when a token could not be read to its end.
        EXPECT_STREQ(points[0].PartsId, "===");
        EXPECT_STREQ(points[0].Contents, "===");
        EXPECT_TRUE(PointText::IsNoName(points[0].PartsId));
    }
}

// Parsing does not resume at a later good point: in the second case the third line is complete,
// yet the count is 1.
TEST(PointText, AnIncompletePointEndsTheTextAndIsNotWritten) {
    struct Case {
        const char* what;
        const char* text;
        int which;
        std::size_t count;
    };
    const Case cases[] = {
        {"last point short of a field", "1 2 3 4 5 0 A B 1\n6 7 8 9 10 0 C D\n", 1, 1},
        {"a word where a number belongs", "1 2 3 4 5 0 A B 1\n6 7 8 9 X 0 C D 1\n11 2 3 4 5 0 A B 1\n", 1, 1},
        {"an integer beyond int32", "1 2 3 4 5 1 2 0 1 1\n1 2 3 4 99999999999 1 2 0 1 1\n", 0, 1},
        {"a position that is no number", "1 2 3 4 5 1 2 0 1 1\nnan 2 3 4 5 1 2 0 1 1\n", 0, 1},
        {"a position beyond float", "1 2 3 4 5 1 2 0 1 1\n1e99 2 3 4 5 1 2 0 1 1\n", 0, 1},
        {"nothing", "  \r\n\n", 0, 0},
        {"first point cut", "1 2 3", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PointText::ParsePoints(c.text, c.which).size(), c.count);
    }
}

// 40 characters become 31 and 80 become 63, which leaves room for the terminating null that the
// string comparisons below rely on.
TEST(PointText, LongNamesAreCutToTheirFields) {
    const std::string part(40, 'P');
    const std::string contents(80, 'C');
    const auto points = PointText::ParsePoints("1 2 3 4 5 0 " + part + " " + contents + " 1", 1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(std::string(points[0].PartsId), std::string(31, 'P'));
    EXPECT_EQ(std::string(points[0].Contents), std::string(63, 'C'));
}

// Channels count from 0, as in the parsed points, so five records end at channel 4. Only the entry
// at index 1 gets the range; index 0 stays 0.
TEST(PointText, HeaderNumbersTheChannelsOfTheRecords) {
    const POINT_FILE_HEADER h = PointText::HeaderFor(5);
    EXPECT_EQ(h.Version, PointFileVersion);
    EXPECT_EQ(h.Count, 5);
    EXPECT_EQ(h.LowestChnb[0], 0);
    EXPECT_EQ(h.HighestChnb[1], 4);
    EXPECT_EQ(h.LowestChnb[1], 0);
    EXPECT_EQ(h.HighestChnb[0], 0);
    EXPECT_EQ(h.MaxX, 0);
    EXPECT_EQ(h.DataOffset, 0);
}

TEST(PointText, NoNameMarks) {
    EXPECT_TRUE(PointText::IsNoName("==="));
    EXPECT_TRUE(PointText::IsNoName("===="));
    EXPECT_FALSE(PointText::IsNoName("=="));
    EXPECT_FALSE(PointText::IsNoName("R1"));
}

}  // namespace
