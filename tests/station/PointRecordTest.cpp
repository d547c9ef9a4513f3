// The point records, headers and point files of the tests' own support: what
// a record or header holds that a test did not name, and what a file read
// back holds when it is not whole.
#include "support/BoardFixture.h"
#include "tests/station/support/PointFile.h"
#include "tests/station/support/PointRecord.h"

#include <cstring>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::ParsePointFile;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardFixture::POINT_FILE_HEADER;
using BoardFixture::PointFile;
using BoardFixture::PointFileBytes;
using BoardFixture::PointFileHeader;
using BoardFixture::PointRecord;
using BoardFixture::XY;
using BoardRecords::PointSideBottom;

// Compares whole records byte by byte, so a difference in a field the test never mentions is
// caught too.
bool SameBytes(const POINT_DATA& a, const POINT_DATA& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The expected record is filled by hand from a default one. That works because a default record is
// itself zero, so any other value must have come from the builder.
TEST(PointRecord, ANewRecordIsZeroButForTheNamedFields) {
    POINT_DATA expected;
    expected.Net = 7;
    expected.Side = PointSideBottom;
    std::strcpy(expected.PartsId, "U1.2");
    EXPECT_TRUE(SameBytes(PointRecord({.id = "U1.2", .net = 7, .side = PointSideBottom}), expected));
    EXPECT_TRUE(SameBytes(PointRecord({}), POINT_DATA{}));
}

// Naming just a position moves the imported one with it, which suits a point that was never
// shifted. Naming both keeps them apart, as for a point moved after its import.
TEST(PointRecord, TheImportedPositionFollowsANamedPositionUnlessItIsNamedToo) {
    const POINT_DATA moved = PointRecord({.x = 10, .y = -20});
    EXPECT_EQ(moved.ImportX, 10);
    EXPECT_EQ(moved.ImportY, -20);
    const POINT_DATA apart = PointRecord({.x = 10, .y = -20, .imported = XY{1, 2}});
    EXPECT_EQ(apart.ImportX, 1);
    EXPECT_EQ(apart.ImportY, 2);
    EXPECT_EQ(apart.FixtureX, 0) << "the grid position is its own";
}

// A named zero is different from a field left out: net 0 replaces the 3, while the contents and x
// stay. The two axes are separate as well, so naming y moves ImportY to 560 and leaves ImportX at
// 450.
TEST(PointRecord, ARecordLikeAnotherKeepsWhatIsNotNamedAndTakesNamedZeros) {
    const POINT_DATA pin = PartPin({.part = "R1", .pin = "1", .x = 450, .y = 500, .net = 3, .contents = "10K"});
    const POINT_DATA moved = PointRecord(pin, {.id = "R1-2", .y = 560, .net = 0});
    EXPECT_STREQ(moved.PartsId, "R1-2");
    EXPECT_STREQ(moved.Contents, "10K");
    EXPECT_EQ(moved.X, 450);
    EXPECT_EQ(moved.ImportX, 450);
    EXPECT_EQ(moved.Y, 560);
    EXPECT_EQ(moved.ImportY, 560);
    EXPECT_EQ(moved.Net, 0);
    EXPECT_EQ(moved.Chnb, pin.Chnb);
    EXPECT_EQ(moved.PadHalfWidth, pin.PadHalfWidth);
    // With nothing named the copy must equal its model in each byte, the imported position
    // included.
    EXPECT_TRUE(SameBytes(PointRecord(pin, {}), pin));
}

// Texts longer than their fields lose their tail, and the last byte of the field stays zero.
// Reading them back as C strings therefore gives the field size less one.
TEST(PointRecord, TextsAreCutToTheirFieldsWithTheirEndKept) {
    const POINT_DATA p = PointRecord({.id = std::string(40, 'A'), .contents = std::string(70, 'B')});
    EXPECT_EQ(std::string(p.PartsId), std::string(sizeof p.PartsId - 1, 'A'));
    EXPECT_EQ(std::string(p.Contents), std::string(sizeof p.Contents - 1, 'B'));
}

// The two-element fields are given different values at index 0 and index 1, so a builder that
// swapped the sides would not match.
TEST(PointFileHeader, ANewHeaderIsZeroButForTheNamedFieldsEachSideInItsPlace) {
    POINT_FILE_HEADER expected;
    expected.MaxY = 2.5f;
    expected.LowestChnb[1] = 4;
    expected.HighestChnb[0] = 9;
    expected.SideCount[1] = 3;
    expected.BlockWord = -1;
    const POINT_FILE_HEADER h = PointFileHeader(
        {.maxY = 2.5f, .lowestChnb = {0, 4}, .highestChnb = {9, 0}, .sideCount = {0, 3}, .blockWord = -1});
    EXPECT_EQ(std::memcmp(&h, &expected, sizeof h), 0);
}

// Writes an APS point and a part pin and reads them back, so both kinds must survive the trip byte
// for byte and in order.
TEST(ParsePointFile, GivesTheHeaderAndEveryRecord) {
    const std::vector<POINT_DATA> points = {ApsPoint({.x = 5, .y = 6, .chnb = 3}), PartPin({.part = "U1", .pin = "1"})};
    const PointFile file = ParsePointFile(PointFileBytes(points));
    EXPECT_EQ(file.header.Count, 2);
    ASSERT_EQ(file.points.size(), 2u);
    EXPECT_TRUE(SameBytes(file.points[0], points[0]));
    EXPECT_TRUE(SameBytes(file.points[1], points[1]));
}

// A damaged file must fail the test that reads it instead of passing as a short one. One byte less
// than a header is the largest piece that still has no whole header.
TEST(ParsePointFile, AFileWithoutAWholeHeaderOrEndingInsideARecordFailsTheTest) {
    const std::string bytes = PointFileBytes({ApsPoint({.chnb = 1}), ApsPoint({.chnb = 2})});
    EXPECT_NONFATAL_FAILURE(ParsePointFile(bytes.substr(0, sizeof(POINT_FILE_HEADER) - 1)), "no point file header");
    // Declared outside the macro so that the result can be looked at after the expected failure is
    // caught.
    PointFile cut;
    // Dropping the last byte spoils the second record alone, so the first is still returned.
    EXPECT_NONFATAL_FAILURE(cut = ParsePointFile(bytes.substr(0, bytes.size() - 1)), "ends inside a record");
    EXPECT_EQ(cut.points.size(), 1u) << "the whole records are kept";
}

}  // namespace
