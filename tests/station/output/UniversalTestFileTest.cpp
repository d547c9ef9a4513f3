// The universal test record file and its report, byte by byte: which points
// become records, their order, the header, the report's layout, the failures
// and the reader that the tester writers share.
#include "station/output/UniversalRecordOrder.h"
#include "station/output/UniversalTestFile.h"
#include "support/BoardFixture.h"
#include "tests/station/support/FixedZone.h"
#include "tests/station/support/PointFile.h"
#include "tests/station/support/PointRecord.h"

#include "platform/system/types/Clock.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::BoardFolder;
using BoardFixture::NewBoardFolder;
using BoardFixture::PatchInt32;
using BoardFixture::POINT_DATA;
using BoardFixture::POINT_FILE_HEADER;
using BoardFixture::PointFileHeader;
using BoardFixture::PointRecord;
using BoardFixture::WriteNativeFile;
using BoardFixture::XY;
using BoardRecords::PointSideTop;
using UniversalTest::CollectRecords;
using UniversalTest::Failed;
using UniversalTest::OrderRecords;
using UniversalTest::SideDown;
using UniversalTest::SideUp;
using UniversalTest::Written;
namespace fs = std::filesystem;

// The record file is one header followed directly by its records, so a file of six records must be
// exactly kHeaderBytes + 6 * kRecordBytes long. A size check against these two also catches
// padding or a trailer, which the parsed records would not show.
constexpr std::size_t kHeaderBytes = sizeof(UNIV_TEST_HEADER);
constexpr std::size_t kRecordBytes = sizeof(UNIV_TEST_RECORD);

// The defaults describe a live point that gives one record, so a test names just the fields it is
// about. Designated initializers must follow the order of declaration: side, net, chnb, state.
// Moving a field here breaks the calls that name it.
struct PointFields {
    std::int16_t side = PointSideTop;
    std::int32_t net = 0;
    std::int32_t chnb = 0;
    std::int16_t state = 0;
};

// Grid positions follow the channel, so a record shows where it came from.
POINT_DATA Point(const PointFields& f) {
    // Channel 30, for example, gives the board position (130, 200) and the fixture position (300,
    // 2.5). Whole and half values are exact in a float, so the tests can compare them with ==.
    return PointRecord(ApsPoint({.x = 100.0f + f.chnb, .y = 200.0f, .chnb = f.chnb, .net = f.net, .side = f.side}),
                       {.fixture = XY{10.0f * f.chnb, 2.5f}, .state = f.state});
}

// What one run left behind: the return value, the raw bytes of both files, and the binary file
// split into header and records. The header stays zeroed and the records stay empty when the file
// is missing or shorter than a header, so a test checks the result or the size before it relies on
// them.
struct Output {
    int result = 0;
    std::string bin;
    std::string report;
    UNIV_TEST_HEADER header {};
    std::vector<UNIV_TEST_RECORD> records;
};

// A missing file gives an empty string and no failure, which leaves the judgement to the caller. A
// file that exists but cannot be read does fail the test, without stopping it.
std::string ReadBytes(const AnsiString& path) {
    std::string bytes;
    if (FileExists(path)) {
        EXPECT_TRUE(Platform::ReadWholeFile(path, bytes)) << path.c_str();
    }
    return bytes;
}

// Writes the points into a new save folder "C:\OUT" with the file name "PROG".
Output Write(std::vector<POINT_DATA> points, POINT_FILE_HEADER header = {}) {
    // The points come by value, so the writer works on a copy and the caller's array still holds
    // the input when the expected values are compared with it.
    const BoardFolder folder = NewBoardFolder("OUT");
    Output out;
    // The four trailing floats differ from one another and from the 50.0 and 1.0 expected in the
    // header's grid fields, so a header that took its grids from them would not pass.
    out.result = WriteUniversalTestProgram(folder.windows, "PROG", static_cast<int>(points.size()), header,
                                           points.data(), 1.5f, 2.5f, 3.5f, 4.5f);
    out.bin = ReadBytes("C:\\OUT\\TEST_OUT.BIN");
    out.report = ReadBytes("C:\\OUT\\TESTPGM.TXT");
    if (out.bin.size() >= sizeof out.header) {
        std::memcpy(&out.header, out.bin.data(), sizeof out.header);
        // The division drops a last record that is cut short. Tests that care about the exact
        // length therefore compare bin.size() as well.
        const std::size_t n = (out.bin.size() - sizeof out.header) / sizeof(UNIV_TEST_RECORD);
        out.records.resize(n);
        // With no records both vector pointers may be null, and memcpy must not be given a null
        // pointer even for zero bytes.
        if (n) std::memcpy(out.records.data(), out.bin.data() + sizeof out.header, n * sizeof(UNIV_TEST_RECORD));
    }
    return out;
}

// (point index, record side) of each record in file order.
std::vector<std::pair<int, int>> Sources(const std::vector<UNIV_TEST_RECORD>& records) {
    // The point index leads back to the input array, so the expected order can be written in terms
    // of the points a test set up.
    std::vector<std::pair<int, int>> sources;
    for (const auto& r : records) sources.emplace_back(r.PointIndex, r.Side);
    return sources;
}

// The report's records in order: their channels.
std::vector<int> ReportChannels(const std::string& report) {
    std::vector<int> channels;
    // A channel is a number followed by blanks and "(X". In "N. 1 (Net 5)" the 1 is followed by
    // "(N" and is passed over. In "- 4    (X30.0" the dash is a separator: the blank after it
    // keeps it from being read as a minus sign, while a real -1 is still read whole.
    static const std::regex record(R"((-?\d+) *\(X)");
    for (auto it = std::sregex_iterator(report.begin(), report.end(), record); it != std::sregex_iterator(); ++it)
        channels.push_back(std::stoi((*it)[1].str()));
    return channels;
}

TEST(UniversalTestFile, EachLivePointIsTakenOncePerSideItIsProbedFrom) {
    // Sides 0 and 4 are probed from below, 1 and 5 from above, 2 from both;
    // -1 and 3 from neither; a point that is not live (state 4 or 1) never.
    const std::vector<POINT_DATA> points = {
        Point({.side = 0, .net = 10, .chnb = 1}),  Point({.side = 1, .net = 11, .chnb = 2}),
        Point({.side = 2, .net = 12, .chnb = 3}),  Point({.side = -1, .net = 13, .chnb = 4}),
        Point({.side = 3, .net = 14, .chnb = 5}),  Point({.side = 4, .net = 15, .chnb = 6}),
        Point({.side = 5, .net = 16, .chnb = 7}),  Point({.side = 0, .net = 17, .chnb = 8, .state = 4}),
        Point({.side = 1, .net = 18, .chnb = 9, .state = 1}),
    };
    // Nine points give six records: indexes 0, 1, 5 and 6 give one each, index 2 gives two, and 3,
    // 4, 7 and 8 give none.
    const Output out = Write(points);
    ASSERT_EQ(out.result, Written);
    // This must stop the test on a mismatch, since the comparisons below assume six complete
    // records.
    ASSERT_EQ(out.bin.size(), kHeaderBytes + 6 * kRecordBytes);
    // The two-sided net first (its swaps leave the up record in front), then
    // the singles in the order the moves to the end leave them.
    EXPECT_EQ(Sources(out.records),
              (std::vector<std::pair<int, int>>{{2, SideUp}, {2, SideDown}, {0, SideDown}, {1, SideUp},
                                                {5, SideDown}, {6, SideUp}}));
    const UNIV_TEST_HEADER& h = out.header;
    // Down records come from indexes 0, 2 and 5, up records from 1, 2 and 6. The five nets are 10,
    // 11, 12, 15 and 16; nets whose points gave no record are not counted.
    EXPECT_EQ(h.TotalPoints, 6);
    EXPECT_EQ(h.DownPoints, 3);
    EXPECT_EQ(h.UpPoints, 3);
    EXPECT_EQ(h.Networks, 5);
    EXPECT_EQ(h.SingleNets, 4);
    std::vector<int> singles;
    for (const auto& r : out.records) singles.push_back(r.SingleNet);
    // Net 12 has a single point but two records, so it is not a single net: the flag goes by
    // records, not by points.
    EXPECT_EQ(singles, (std::vector<int>{0, 0, 1, 1, 1, 1}));
}

TEST(UniversalTestFile, InterleavedNetsAreGatheredWithSingleNetsLastInBothFiles) {
    // Nets A, B, A, C, B, A, D in array order; C and D have one point each.
    const std::int32_t A = 1, B = 2, C = 3, D = 4;
    // Net A holds channels 10, 12 and 15, and net B holds 11 and 14. Gathering them pushes C's 13
    // and D's 16 behind both, although 13 stands before 14 and 15 in the array.
    const std::vector<POINT_DATA> points = {
        Point({.net = A, .chnb = 10}), Point({.net = B, .chnb = 11}), Point({.net = A, .chnb = 12}),
        Point({.net = C, .chnb = 13}), Point({.net = B, .chnb = 14}), Point({.net = A, .chnb = 15}),
        Point({.net = D, .chnb = 16}),
    };
    const Output out = Write(points);
    ASSERT_EQ(out.result, Written);
    std::vector<int> channels;
    for (const auto& r : out.records) channels.push_back(r.Channel);
    EXPECT_EQ(channels, (std::vector<int>{10, 12, 15, 11, 14, 13, 16}));
    // The report is parsed on its own and compared with the binary file, so the two outputs cannot
    // drift apart in their order.
    EXPECT_EQ(ReportChannels(out.report), channels);
    for (const auto& r : out.records) EXPECT_EQ(r.Work, 0) << "the work flag is 0 in the file";
}

TEST(UniversalTestFile, HeaderAndRecordFieldsComeFromThePointsAndTheApsHeader) {
    POINT_DATA down = Point({.side = 0, .net = 7, .chnb = 30});
    // As a 16-bit value 0x8202 is -32254. A record that widened it without the sign would hold
    // 33282 and fail the comparison further down.
    down.Shape = static_cast<std::int16_t>(0x8202);   // sign-extended into the record
    down.BlockNumber = 3;
    down.BlockWord = -9;
    // Two down points (channels 30 and 44) and two up points (12 and -1), so that the lowest
    // channel of each side differs from the first one met on the up side.
    const std::vector<POINT_DATA> points = {down, Point({.side = 1, .net = 7, .chnb = 12}),
                                            Point({.side = 1, .net = 8, .chnb = -1}),
                                            Point({.side = 0, .net = 9, .chnb = 44})};
    const Output out = Write(points, PointFileHeader({.blockCount = 4, .blockWord = 0x12345678}));
    ASSERT_EQ(out.result, Written);
    const UNIV_TEST_HEADER& h = out.header;
    EXPECT_EQ(h.Version, 20030901);
    EXPECT_STREQ(h.RecordFileName, "PROG");
    EXPECT_STREQ(h.AdaptorName, "unknown");
    // The lowest and highest channels run over both sides, while each start channel is the lowest
    // of its own side: 30 of {30, 44} below and -1 of {12, -1} above. A negative channel takes
    // part like any other.
    EXPECT_EQ(h.LowestChannel, -1);
    EXPECT_EQ(h.HighestChannel, 44);
    EXPECT_EQ(h.DownStartChannel, 30);
    EXPECT_EQ(h.UpStartChannel, -1);
    EXPECT_EQ(h.BlockCount, 4);
    EXPECT_EQ(h.BlockWord, 0x12345678);
    EXPECT_EQ(std::make_tuple(h.DownGrid, h.UpGrid, h.StartGrid, h.StartGrid2, h.DownGridStep, h.UpGridStep, h.One1,
                              h.One2),
              std::make_tuple(50.0f, 50.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(std::all_of(std::begin(h.Reserved2), std::end(h.Reserved2), [](auto b) { return b == 0; }));
    // sizeof "PROG" is 5 because it counts the NUL, so the padding is what remains of the field
    // after the terminated name. The raw bytes are compared because a string comparison would stop
    // at the first NUL.
    const std::size_t padding = sizeof h.RecordFileName - sizeof "PROG";
    EXPECT_EQ(out.bin.substr(offsetof(UNIV_TEST_HEADER, RecordFileName) + sizeof "PROG", padding),
              std::string(padding, '\0'))
        << "the name is NUL-padded";

    // The record is looked up by its channel, so this test does not depend on the order of the
    // records. The assertion comes before the iterator is used, since end() must not be
    // dereferenced.
    const auto first = std::find_if(out.records.begin(), out.records.end(), [](auto& r) { return r.Channel == 30; });
    ASSERT_NE(first, out.records.end());
    EXPECT_EQ(first->Side, SideDown);
    EXPECT_EQ(first->Net, 7);
    EXPECT_EQ(std::make_tuple(first->X, first->Y, first->UX, first->UY), std::make_tuple(130.0f, 200.0f, 300.0f, 2.5f));
    EXPECT_EQ(first->Shape, static_cast<std::int16_t>(0x8202));
    // The middle value is the point's place in the input array, 0 for the first point, and not the
    // record's place in the file.
    EXPECT_EQ(std::make_tuple(first->BlockNumber, first->PointIndex, first->BlockWord), std::make_tuple(3, 0, -9));
    EXPECT_EQ(std::make_tuple(first->Zero1, first->Zero2, first->Zero3), std::make_tuple(0.0f, 0.0f, 0));
}

TEST(UniversalTestFile, ReportLayoutWithAFixedClock) {
    // The report's first line shows a local time, so both the zone and the clock are fixed before
    // anything is written. In UTC, 1700000000 seconds is Tue Nov 14 22:13:20 2023.
    const FixedZone utc("UTC0");
    Platform::CurrentManualClock()->SetWallTime(1700000000);
    std::vector<POINT_DATA> points;
    // Eight points on one net are two more than a report line holds, so the list wraps after the
    // sixth and the continuation opens with its separator dash.
    for (int i = 0; i < 8; ++i) {
        points.push_back(Point({.side = 0, .net = 5, .chnb = i + 1}));
        // This replaces the fixture X derived from the channel, giving 0.0 to 70.0. One-digit and
        // two-digit values then both pass through the column padding.
        points.back().FixtureX = 10.0f * i;
    }
    // A net of one point on the upper side, with a three-digit X and a negative Y, shows the T
    // mark and a single net at the end.
    points.push_back(Point({.side = 1, .net = 9, .chnb = 20}));
    points.back().FixtureX = 100.0f;
    points.back().FixtureY = -3.5f;
    const Output out = Write(points);
    ASSERT_EQ(out.result, Written);
    // The whole text is compared, blanks before each CRLF included. "N. 1" numbers the nets from 1
    // in file order, while "(Net 5)" is the net's own number. A slash opens and closes each net,
    // and nothing follows the last one.
    EXPECT_EQ(out.report,
              "Test Data Creation : Tue Nov 14 22:13:20 2023\r\n"
              "Record File Name   := PROG \r\n"
              "Fixture Adaptor Name   := unknown \r\n"
              "Total  Points := 9 \r\n"
              "Total  Networks := 2 \r\n"
              "Total  Single Net:= 1 \r\n"
              "Down Side Points := 8 \r\n"
              "Up   Side Points := 1 \r\n"
              "Universal Grid Down := 50.0 mils \r\n"
              "Universal Grid Up   := 50.0 mils \r\n"
              "Start Grid Coordinate := 1.0 \r\n"
              "Down Grid Step := 1.0 \r\n"
              "Up   Grid Step := 1.0 \r\n"
              "Lowest  Channel := 1 \r\n"
              "Highest Channel := 20 \r\n"
              "Down Start Channel := 1 \r\n"
              "Up   Start Channel := 20 \r\n"
              "\r\n\r\n"
              "N. 1 (Net 5)\r\n"
              "/ 1    (X0.0   B Y2.5  )- 2    (X10.0  B Y2.5  )- 3    (X20.0  B Y2.5  )"
              "- 4    (X30.0  B Y2.5  )- 5    (X40.0  B Y2.5  )- 6    (X50.0  B Y2.5  )\r\n"
              "- 7    (X60.0  B Y2.5  )- 8    (X70.0  B Y2.5  )/\r\n"
              "N. 2 (Net 9)\r\n"
              "/ 20   (X100.0 T Y-3.5 )/");
}

TEST(UniversalTestFile, NoLivePointsGiveAHeaderAloneAndSuccess) {
    // One point is dropped for its state and the other for its side, so both ways to give no
    // record are covered together.
    const Output out = Write({Point({.net = 1, .chnb = 5, .state = 4}), Point({.side = 3, .net = 2, .chnb = 6})});
    EXPECT_EQ(out.result, Written);
    ASSERT_EQ(out.bin.size(), kHeaderBytes);
    EXPECT_EQ(std::make_tuple(out.header.TotalPoints, out.header.Networks, out.header.SingleNets),
              std::make_tuple(0, 0, 0));
    // With no record to lower them, the lowest channel and both start channels keep their initial
    // 16777215, and the highest keeps 0. Whoever reads the file has to look at TotalPoints before
    // using them.
    EXPECT_EQ(std::make_tuple(out.header.LowestChannel, out.header.HighestChannel, out.header.DownStartChannel,
                              out.header.UpStartChannel),
              std::make_tuple(16777215, 0, 16777215, 16777215));
    const std::size_t head = out.report.find("Up   Start Channel := 16777215 \r\n");
    ASSERT_NE(head, std::string::npos);
    // 33 is the length of the line searched for, CRLF included. What remains is the gap before the
    // nets and the closing slash, which is written even when no net was opened.
    EXPECT_EQ(out.report.substr(head + 33), "\r\n\r\n/");
    EXPECT_TRUE(DirectoryExists("C:\\OUT\\PROG")) << "the tester's sub-folder is made";
}

TEST(UniversalTestFile, ASaveFolderWithATrailingBackslashIsTheSameFolder) {
    NewBoardFolder("OUT");
    std::vector<POINT_DATA> points = {Point({.net = 1, .chnb = 1})};
    POINT_FILE_HEADER header;
    // Write passes the folder without a trailing backslash, so this call is made directly. Both
    // spellings must lead to the same two files and the same sub-folder.
    ASSERT_EQ(WriteUniversalTestProgram("C:\\OUT\\", "PROG", 1, header, points.data(), 0, 0, 0, 0), Written);
    EXPECT_TRUE(FileExists("C:\\OUT\\TEST_OUT.BIN") && FileExists("C:\\OUT\\TESTPGM.TXT"));
    EXPECT_TRUE(DirectoryExists("C:\\OUT\\PROG"));
}

TEST(UniversalTestFile, FailuresWriteNothing) {
    const std::vector<POINT_DATA> points = {Point({.net = 1, .chnb = 1})};
    struct Case {
        const char* what;
        AnsiString folder;
        AnsiString name;
    };
    // Both length cases sit exactly at the limit: the name has 64 characters, and the folder has 7
    // for "C:\OUT\" plus 57, also 64. Each is refused at 64.
    const std::vector<Case> cases = {
        {"empty folder", "", "PROG"},
        {"empty name", "C:\\OUT", ""},
        {"missing folder", "C:\\OUT\\MISSING", "PROG"},
        {"sub-folder blocked by a file", "C:\\OUT", "BLOCK"},
        {"sub-folder two levels down", "C:\\OUT", "A\\B"},
        {"name leaving the folder", "C:\\OUT", ".."},
        {"name of 64 characters", "C:\\OUT", AnsiString(std::string(64, 'N').c_str())},
        {"folder of 64 characters", AnsiString(("C:\\OUT\\" + std::string(57, 'F')).c_str()), "PROG"},
    };
    const BoardFolder out = NewBoardFolder("OUT");
    std::ofstream(out.native + "/BLOCK") << "in the way";
    // The long folder really exists, so its length is the reason left for the refusal and not a
    // missing folder.
    fs::create_directories(out.native + "/" + std::string(57, 'F'));
    for (const Case& c : cases) {
        POINT_FILE_HEADER header;
        // Each case gets a fresh copy, so no call can change the input of the next one.
        std::vector<POINT_DATA> copy = points;
        EXPECT_EQ(WriteUniversalTestProgram(c.folder, c.name, 1, header, copy.data(), 0, 0, 0, 0), Failed) << c.what;
        // The search goes through all levels, because a wrongly joined path could put a file in a
        // sub-folder instead of beside it.
        for (const auto& entry : fs::recursive_directory_iterator(out.native)) {
            const std::string file = entry.path().filename().string();
            EXPECT_TRUE(file != "TEST_OUT.BIN" && file != "TESTPGM.TXT") << c.what << ": " << entry.path();
        }
    }
    EXPECT_FALSE(fs::exists(out.native + "/A")) << "the name is one folder, never a path";
}

TEST(UniversalTestFile, ReaderGivesBackWhatWasWrittenAndRefusesShortFiles) {
    // The two-sided point gives two records and the other gives one, hence the three records read
    // back.
    const Output out = Write({Point({.side = 2, .net = 1, .chnb = 1}), Point({.net = 2, .chnb = 2})});
    ASSERT_EQ(out.result, Written);
    UNIV_TEST_HEADER header;
    std::vector<UNIV_TEST_RECORD> records;
    ASSERT_TRUE(ReadUniversalTestFile("C:\\OUT", header, records));
    // Comparing memory covers all bytes of the header, including reserved fields and padding that
    // a comparison by field would miss.
    EXPECT_EQ(std::memcmp(&header, out.bin.data(), sizeof header), 0);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(std::memcmp(records.data(), out.bin.data() + kHeaderBytes, 3 * kRecordBytes), 0);

    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string beyond = out.bin;
    // The count is positive but far beyond what the file holds, and multiplied by the record size
    // it no longer fits in 32 bits. The reader has to hold it against the real file size before
    // making room for the records.
    PatchInt32(beyond, offsetof(UNIV_TEST_HEADER, TotalPoints), 0x7FFFFFFF);
    std::string negative = out.bin;
    PatchInt32(negative, offsetof(UNIV_TEST_HEADER, TotalPoints), -1);
    const std::vector<Case> cases = {
        {"header cut short", out.bin.substr(0, 200)},
        {"last record cut", out.bin.substr(0, out.bin.size() - 1)},
        {"count beyond the file", beyond},
        {"negative count", negative},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file with bytes derived from the good one, so exactly one
        // thing is wrong at a time.
        WriteNativeFile(Platform::NativePath("C:\\OUT\\TEST_OUT.BIN"), c.bytes);
        EXPECT_FALSE(ReadUniversalTestFile("C:\\OUT", header, records)) << c.what;
    }
    EXPECT_FALSE(ReadUniversalTestFile("C:\\NOWHERE", header, records));
}

TEST(UniversalTestFile, MirrorTurnsXAboutTheMiddleOfItsRange) {
    std::vector<UNIV_TEST_RECORD> records(3);
    // The range is 10 to 30.5, so each X becomes 40.5 - X: 10 turns into 30.5, 30.5 into 10 and 25
    // into 15.5. The extremes do not stand first and last in order, so they have to be searched
    // for.
    const float xs[] = {10.0f, 30.5f, 25.0f};
    for (int i = 0; i < 3; ++i) {
        records[i].X = xs[i];
        records[i].Y = records[i].UX = records[i].UY = 7.0f;
    }
    MirrorTesterRecordsX(nullptr, 3, records.data());
    EXPECT_EQ(std::make_tuple(records[0].X, records[1].X, records[2].X), std::make_tuple(30.5f, 10.0f, 15.5f));
    for (const auto& r : records) EXPECT_EQ(std::make_tuple(r.Y, r.UX, r.UY), std::make_tuple(7.0f, 7.0f, 7.0f));
    // Neither a count of 0 nor a null array may touch anything. Another mirroring would bring the
    // first X back to 10, so the 30.5 below shows that none took place.
    MirrorTesterRecordsX(nullptr, 0, records.data());
    MirrorTesterRecordsX(nullptr, 3, nullptr);
    EXPECT_EQ(records[0].X, 30.5f) << "nothing happens without records";
}

// Random boards: whatever the points, each net's records lie together and
// the single-point nets come after every other net.
TEST(UniversalTestFile, OrderHoldsOnRandomBoards) {
    // The standard fixes the sequence of mt19937 for a given seed, so a failing round comes back
    // on the next run and on other platforms.
    std::mt19937 random(29);
    for (int round = 0; round < 40; ++round) {
        const int count = 1 + static_cast<int>(random() % 300);
        // From one net for the whole board to slightly more nets than points, so both large nets
        // and many single ones turn up.
        const int nets = 1 + static_cast<int>(random() % (count + 1));
        std::vector<POINT_DATA> points;
        for (int i = 0; i < count; ++i)
            points.push_back(Point({.side = static_cast<std::int16_t>(random() % 4),
                                    .net = static_cast<std::int32_t>(random() % nets),
                                    .chnb = i,
                                    .state = static_cast<std::int16_t>(random() % 10 == 0 ? 4 : 0)}));
        UNIV_TEST_HEADER header;
        std::vector<UNIV_TEST_RECORD> records;
        CollectRecords(count, points.data(), header, records);
        // Taken before the ordering. Multisets ignore order but keep duplicates, so the later
        // comparison finds a record that was lost, doubled or replaced while records were swapped.
        std::multiset<std::pair<int, int>> collected;
        for (const auto& r : records) collected.emplace(r.PointIndex, r.Side);
        OrderRecords(header, records);

        std::multiset<std::pair<int, int>> ordered;
        std::map<std::int32_t, int> perNet;
        for (const auto& r : records) {
            ordered.emplace(r.PointIndex, r.Side);
            ++perNet[r.Net];
        }
        EXPECT_EQ(ordered, collected) << "round " << round;
        // Holds the nets whose run of records has ended. For nets 1, 1, 2, 1 the third record
        // closes net 1, and the fourth then finds its own net closed, which means it was split.
        std::set<std::int32_t> closed;
        bool singles = false;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto& r = records[i];
            const bool single = perNet[r.Net] == 1;
            EXPECT_EQ(r.SingleNet, single ? 1 : 0) << "round " << round << " record " << i;
            // Once a single net was seen, a record of a larger net must not follow.
            EXPECT_FALSE(singles && !single) << "round " << round << ": a net of several records behind a single";
            singles = singles || single;
            if (i > 0 && records[i - 1].Net != r.Net) closed.insert(records[i - 1].Net);
            EXPECT_FALSE(closed.count(r.Net)) << "round " << round << ": net " << r.Net << " split at " << i;
        }
        // A board may end up without any live point. The map is then empty and the count has to be
        // 0.
        EXPECT_EQ(header.Networks, static_cast<int>(perNet.size()));
    }
}

}  // namespace
