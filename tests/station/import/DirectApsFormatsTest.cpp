// Other testers' point files read straight into working point records: the
// hand-made files under import/direct/ give the records and header below
// byte for byte, and the tables hold each grammar's rules.
#include "station/import/DirectApsFormats.h"
#include "tests/station/support/DirectApsPoints.h"
#include "tests/station/support/ImportFixtures.h"
#include "tests/station/support/PointFile.h"
#include "tests/station/support/PointRecord.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

using DirectAps::kMetricUnit;
using DirectAps::kWideMargin;
using DirectAps::POINT_DATA;
using DirectAps::POINT_FILE_HEADER;
using DirectAps::ReadProbotNets;
using BoardFixture::PointFileHeader;
using BoardFixture::PointFileHeaderFields;
using BoardFixture::PointRecord;
using BoardFixture::XY;

using StationTest::DirectImportFixture;

// Appends to points instead of replacing it, so successive calls for two files build one list in
// call order, as the two-sided test needs.
void HiokiPointsOf(const std::string& file, std::int16_t side, std::vector<POINT_DATA>& points) {
    const auto read = DirectApsPoints::Hioki(file, side);
    points.insert(points.end(), read.begin(), read.end());
}

// gridMode decides where the fixture pair of each record comes from: true takes the file's own
// grid pair, false repeats the point's X and Y. The result also carries lastBlock, which the
// header needs beside the points.
DirectApsPoints::QtFatRead QtFatPointsOf(const std::string& file, bool gridMode) {
    return DirectApsPoints::QtFat(file, gridMode);
}

std::vector<POINT_DATA> EmmaPointsOf(const std::string& file) { return DirectApsPoints::Emma(file); }

// One expected record as a table row. Rows are filled by position, so the order of the members is
// part of every table below. name and block come last and have defaults, so a row without them may
// stop after side.
struct Expected {
    std::int32_t chnb, net;
    double x, y, x2, y2;  // before the conversion to the record's floats
    std::int16_t halfWidth, halfHeight, shape, side;
    const char* name = "";
    std::int32_t block = 0;
};

// Builds the full record from a row. The narrowing to float happens here, once and after all
// double arithmetic, because the later comparison is by bytes and a different rounding order could
// change the last bit.
POINT_DATA RecordOf(const Expected& e) {
    return PointRecord({.id = e.name, .x = static_cast<float>(e.x), .y = static_cast<float>(e.y),
                        .fixture = XY{static_cast<float>(e.x2), static_cast<float>(e.y2)}, .chnb = e.chnb, .net = e.net,
                        .side = e.side, .padHalfWidth = e.halfWidth, .padHalfHeight = e.halfHeight, .shape = e.shape,
                        .block = e.block});
}

// Compares whole records as raw bytes, so fields that the failure message does not print must
// match too. Order matters: record i is held against row i.
void ExpectRecords(const std::vector<POINT_DATA>& got, const std::vector<Expected>& expected) {
    // Keeps expected[i] in range. A failed ASSERT leaves only this helper, not the calling test,
    // so a caller that goes on to index the points must check them itself.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const POINT_DATA want = RecordOf(expected[i]);
        EXPECT_EQ(std::memcmp(&got[i], &want, sizeof want), 0)
            << "record " << i << ": channel " << got[i].Chnb << " net " << got[i].Net << " x " << got[i].X << " y "
            << got[i].Y << " side " << got[i].Side;
    }
}

// The header as the direct readers write it: these fields, and the version
// and data offset of the current layout.
POINT_FILE_HEADER WrittenHeader(PointFileHeaderFields fields) {
    // fields is a copy, so these two assignments do not reach the caller, and a version or offset
    // given by the caller is overwritten.
    fields.version = BoardRecords::PointFileVersion;
    fields.dataOffset = sizeof(POINT_FILE_HEADER);
    return PointFileHeader(fields);
}

// Like the records, the header is compared as bytes. The message shows only the extents and the
// count, so a failure with matching values there lies in another field, such as the channel ranges
// or the side counts.
void ExpectHeader(const POINT_FILE_HEADER& got, const POINT_FILE_HEADER& want) {
    EXPECT_EQ(std::memcmp(&got, &want, sizeof want), 0)
        << "extents " << got.MinX << " " << got.MinY << " " << got.MaxX << " " << got.MaxY << " count " << got.Count;
}

// Factors applied to the file coordinates: 1000 * kUm is 39.37008 and 2540 * kUm is 100.0000032,
// which becomes 100 as a float. kTenthUm is ten times smaller, so 25400 * kTenthUm gives the same
// 100.
constexpr double kUm = 0.03937008;
constexpr double kTenthUm = 0.003937008;

// The net number also appears as text in the record's name, and the fixture pair stays 0, 0. The
// side is not read from the file but passed in by the caller.
TEST(HiokiPoints, TwoFilesGiveSideZeroThenSideOneWithTheNetAsName) {
    std::vector<POINT_DATA> points;
    HiokiPointsOf(DirectImportFixture("TOP.SPD"), 0, points);
    HiokiPointsOf(DirectImportFixture("BOT.SPD"), 1, points);
    ExpectRecords(points, {
                              {12, 7, 1000.0 * kUm, 2540.0 * kUm, 0, 0, 3, 3, 2, 0, "7"},
                              {14, 9, -100.5 * kUm, 300.0 * kUm, 0, 0, 3, 3, 2, 0, "9"},
                              {20, 21, 0, 0, 0, 0, 3, 3, 2, 1, "21"},
                              {21, 22, 254.0 * kUm, 254.0 * kUm, 0, 0, 3, 3, 2, 1, "22"},
                          });
    // ExpectRecords may have returned early on a wrong size, so this stops the test before
    // points[0] is read from an empty list.
    ASSERT_FALSE(points.empty());
    // The rows above are scaled with this file's own kUm. These two checks use plain numbers, so
    // they also hold the factor itself to account.
    EXPECT_NEAR(points[0].X, 39.37, 0.001);
    EXPECT_FLOAT_EQ(points[0].Y, 100.0f);

    // Both extremes become floats before the margin of 400 is added, so the sum is done in float,
    // and the header comparison sees exact bits.
    const float minX = static_cast<float>(-100.5 * kUm), maxY = static_cast<float>(2540.0 * kUm);
    // The three options are the margin, whether the points of each side are counted, and the block
    // count. Here the smallest Y is 0, from channel 20, so MinY is 0 - 400. The channel ranges are
    // held per side: 12 to 14 on side 0, 20 to 21 on side 1. With the flag false, the side counts
    // stay at their defaults.
    ExpectHeader(DirectApsPoints::HeaderFor(points, {kWideMargin, false, 0}),
                 WrittenHeader({.minX = minX - 400, .minY = -400, .maxX = static_cast<float>(1000.0 * kUm) + 400,
                                .maxY = maxY + 400, .lowestChnb = {12, 20}, .highestChnb = {14, 21}, .count = 4}));
}

// A line needs four numbers. A negative channel is accepted, but a missing field or a word in
// place of any of the four drops the line.
TEST(HiokiPoints, LinesThatBreakTheGrammarAreSkipped) {
    const struct {
        const char* line;
        bool taken;
    } cases[] = {
        {"12 1000.0 2540.0 7", true},  {"-3 1 2 4", true},        {"A1 100 200 3", false},
        {"13 500.0 -250.0", false},    {"12 x 2540.0 7", false},  {"12 1 y 7", false},
        {"12 1 2 net", false},         {"", false},               {"1 2 3", false},
    };
    for (const auto& c : cases) {
        std::vector<POINT_DATA> points;
        // The case text is passed as the file's content, without a line end, so the accepted cases
        // also show that a last line needs none.
        HiokiPointsOf(c.line, 0, points);
        EXPECT_EQ(points.size(), c.taken ? 1u : 0u) << c.line;
    }
}

// Each record carries the number of the block it stood in, and the side comes from the line's
// letter. X and Y are scaled by kTenthUm, while the grid pair is taken as written, such as 1.5 and
// 2.5 for channel 11.
TEST(QtFatPoints, BlocksFromOneOnWithSideLettersAndGridPairs) {
    const auto grid = QtFatPointsOf(DirectImportFixture("BOARD.FAT"), true);
    ExpectRecords(grid.points, {
                                   {10, 1, 10000 * kTenthUm, 20000 * kTenthUm, 1.0, 2.0, 10, 10, 2, 1, "", 1},
                                   {11, 2, -5000 * kTenthUm, 30000 * kTenthUm, 1.5, 2.5, 10, 10, 2, 0, "", 1},
                                   {13, 4, 25400 * kTenthUm, 0, 3.0, 4.0, 10, 10, 2, 1, "", 2},
                               });
    EXPECT_EQ(grid.lastBlock, 2);
    const float maxX = static_cast<float>(25400 * kTenthUm), maxY = static_cast<float>(30000 * kTenthUm);
    // Side 0 holds only channel 11, so its lowest and highest are equal, while side 1 runs from 10
    // to 13. The side counts 1 and 2 add up to the count of 3, and lastBlock becomes the block
    // count.
    ExpectHeader(DirectApsPoints::HeaderFor(grid.points, {kWideMargin, true, grid.lastBlock}),
                 WrittenHeader({.minX = static_cast<float>(-5000 * kTenthUm) - 400, .minY = -400, .maxX = maxX + 400,
                                .maxY = maxY + 400, .lowestChnb = {11, 10}, .highestChnb = {11, 13}, .count = 3,
                                .sideCount = {1, 2}, .blockCount = 2}));

    const auto fly = QtFatPointsOf(DirectImportFixture("BOARD.FAT"), false);
    // Without this size check the loop below would pass on an empty list.
    ASSERT_EQ(fly.points.size(), 3u);
    for (const POINT_DATA& p : fly.points) {
        EXPECT_EQ(p.FixtureX, p.X);
        EXPECT_EQ(p.FixtureY, p.Y);
    }
}

// The first two texts differ only in the blank after T: with the line end directly behind it the
// last field is missing and the line is dropped. In the third text one line stands before its
// block begins and the other starts with a word, so neither gives a point.
TEST(QtFatPoints, AFieldCountsOnlyWithABlankAfterIt) {
    EXPECT_EQ(QtFatPointsOf("@1 begin\n1 2 3 4 5 6 T\n", true).points.size(), 0u);
    EXPECT_EQ(QtFatPointsOf("@1 begin\n1 2 3 4 5 6 T \n", true).points.size(), 1u);
    EXPECT_EQ(QtFatPointsOf(" 1 2 3 4 5 6 T \n@1 begin\n x 2 3 4 5 6 T \n", true).points.size(), 0u);
}

// Parts named X1 and SW1, and a GND pad of a part named NET1, sit in the
// reference designator's columns: only the fields after the access code count.
TEST(EmmaPoints, SideZeroFirstPadsRoundOrRectangular) {
    // Channels are given out in sequence, 1 to 6, with the side 0 records first. The fixture pair
    // repeats X and Y.
    const auto points = EmmaPointsOf(DirectImportFixture("BOARD.IPC"));
    ExpectRecords(points, {
                              {1, 7, -50, 30, -50, 30, 1, 1, 2, 0},
                              {2, 5, 120, 130, 120, 130, 5, 10, 5, 0},
                              {3, 6, -140, 150, -140, 150, 25, 25, 5, 0},
                              {4, 12, 100, -200, 100, -200, 30, 30, 5, 1},
                              {5, 3, 300, 400, 300, 400, 10, 10, 5, 1},
                              {6, 8, 20, -40, 20, -40, 15, 15, 2, 1},
                          });
    // With a margin of 0 the extents are the outermost points themselves: X from -140 to 300 and Y
    // from -200 to 400. As side 0 is numbered first, its range is 1 to 3 and that of side 1 is 4
    // to 6.
    ExpectHeader(DirectApsPoints::HeaderFor(points, {0, true, 0}),
                 WrittenHeader({.minX = -140, .minY = -200, .maxX = 300, .maxY = 400, .lowestChnb = {1, 4},
                                .highestChnb = {3, 6}, .count = 6, .sideCount = {3, 3}}));
}

// A general IPC-D-356 netlist names its nets as its CAD tool does (GND,
// TP9_NET): only the records of nets named "NET" and a number are read.
TEST(EmmaPoints, ANetNameWithoutANumberAfterNetIsSkipped) {
    // The records that are read are numbered 1 and 2 without a gap.
    ExpectRecords(EmmaPointsOf(DirectImportFixture("NAMED.IPC")), {
                                                                      {1, 12, 100, -200, 100, -200, 30, 30, 5, 0},
                                                                      {2, 3, 60, 60, 60, 60, 5, 5, 5, 1},
                                                                  });
}

// The first line ends before any coordinate. The second has its X but no Y, and half a position is
// not enough either.
TEST(EmmaPoints, ALineEndingBeforeItsCoordinatesIsSkipped) {
    EXPECT_TRUE(EmmaPointsOf("327NET4             X1    -1\r\n").empty());
    EXPECT_TRUE(EmmaPointsOf("327NET4             SW1   -1          A01X+000100\r\n").empty());
}

TEST(ProbotNets, EntriesAndGroupsCutToTheTable) {
    const auto nets = ReadProbotNets(DirectImportFixture("BOARD.NET"));
    ASSERT_TRUE(nets);
    EXPECT_EQ(nets->hlsLines, (std::pmr::vector<std::int32_t>{0, 2, 3, 4, 5, 6, 7, 9}));
    // Guards the fixed indexes below, which reach up to 107.
    ASSERT_EQ(nets->nets.size(), 108u);
    const std::vector<std::int32_t> first{9, 9, 9, 9, 0, 7, 7, 7, 0};
    EXPECT_EQ(std::vector<std::int32_t>(nets->nets.begin(), nets->nets.begin() + 9), first);
    // The last group fills the table up to its final entry, 107, and entry 103 just before it is
    // 0.
    for (std::size_t i = 104; i < 108; ++i) EXPECT_EQ(nets->nets[i], 11) << i;
    EXPECT_EQ(nets->nets[103], 0);
}

// The second number says how many entries follow, and the file must really hold them: "1 4 0 1 2"
// promises four and has three. A missing, negative or huge count fails the same way, as does a
// first field that is not a number. A count of 0 is valid and needs no entries.
TEST(ProbotNets, CountsThatTheFileCannotHoldAreFormatErrors) {
    for (const char* file : {"", "1", "x 2 0 1", "1 -1 0", "1 4 0 1 2", "1 2147483647 0"})
        EXPECT_FALSE(ReadProbotNets(file)) << file;
    EXPECT_TRUE(ReadProbotNets("1 0"));
    EXPECT_TRUE(ReadProbotNets("1 2 0 1"));
}

// A channel present on both sides gives two records with the same number and position, side 0
// first, as for 2 and 8. The nets follow the entry list: channel 5 is entry 4, whose net is 0, and
// channel 6 is entry 5, whose net is 7. Channel 8 is not listed and keeps the 7 of channel 7.
TEST(ProbotPoints, SideCodesNetsCarriedAndYWithoutItsMinus) {
    const auto nets = ReadProbotNets(DirectImportFixture("BOARD.NET"));
    ASSERT_TRUE(nets);
    const auto points =
        ReadProbotPoints(DirectImportFixture("BOARD.HLS"), DirectImportFixture("BOARD.SDE"), *nets, kMetricUnit);
    // The products stay double until RecordOf narrows them. Position and fixture pair are the
    // same, and pad size and shape are fixed for this format.
    auto at = [](std::int32_t k, std::int32_t net, double x, double y, std::int16_t side) {
        return Expected{k, net, x * kMetricUnit, y * kMetricUnit, x * kMetricUnit, y * kMetricUnit, 10, 10, 2, side};
    };
    ExpectRecords(points, {
                              at(0, 9, 1000, 2000, 0),
                              at(1, 9, 1500, 2500, 1),
                              at(2, 9, 2000, 3000, 0),
                              at(2, 9, 2000, 3000, 1),
                              at(5, 0, 4000, 5000, 0),
                              at(6, 7, 5000, 6000, 1),
                              at(7, 7, 6000, 7000, 0),
                              at(8, 7, 7000, 8000, 0),
                              at(8, 7, 7000, 8000, 1),
                              at(9, 7, 8000, 9000, 0),
                          });
    const auto mils = [](double v) { return static_cast<float>(v * kMetricUnit); };
    // Channels 0, 2, 5, 7, 8 and 9 lie on side 0 and 1, 2, 6 and 8 on side 1, which gives the
    // ranges and the counts 6 and 4. A channel on both sides counts once for each.
    ExpectHeader(DirectApsPoints::HeaderFor(points, {0, true, 0}),
                 WrittenHeader({.minX = mils(1000), .minY = mils(2000), .maxX = mils(8000), .maxY = mils(9000),
                                .lowestChnb = {0, 1}, .highestChnb = {9, 8}, .count = 10, .sideCount = {6, 4}}));
}

// The margin is passed but must not be applied: with no points the extents stay 0 instead of
// becoming -400 and 400. The block count is written all the same.
TEST(DirectApsHeader, NoPointsLeavesExtentsAndRangesZero) {
    ExpectHeader(DirectApsPoints::HeaderFor({}, {kWideMargin, true, 3}), WrittenHeader({.blockCount = 3}));
}

}  // namespace
