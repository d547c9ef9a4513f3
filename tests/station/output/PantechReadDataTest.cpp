// The PANTECH and READ writers on lists set into a board window: every file
// byte for byte against the files worked out by hand in
// tests/station/output/expected/, READ's dated by a fixed clock.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"
#include "platform/system/locale/DateTimeSeparators.h"
#include "records/RecordBlocks.h"
#include "station/output/DedicatedWriters.h"
#include "tests/station/support/DedicatedListFixture.h"
#include "tests/station/support/FixedZone.h"
#include "tests/station/support/TesterFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::DedicatedListTest;
using BoardFixture::ListRecord;
using BoardFixture::OneNetList;
using BoardRecords::TEST_POINT_DATA;

// The READ writer takes its format as an index from 0, so "Format 1" in the cases below is passed
// as 0 and "Format 2" as 1.
constexpr int kReadFirstFormat = 0;
constexpr int kReadSecondFormat = 1;

// Three test point records in list order: channels 1 and 3 of net 5, then
// channel 2 of net 9, so that net 5's channels are not next to each other.
std::vector<TEST_POINT_DATA> ThreeRecords() { return {ListRecord(1, 5), ListRecord(3, 5), ListRecord(2, 9)}; }

// Each run sets the output path on the board window, passes the writer the count SetList returns
// and reads the file back as bytes. The date separator and the allocation hook are globals that
// tests change, so tear-down must put them back.
class PantechReadDataTest : public DedicatedListTest {
protected:
    void SetUp() override {
        DedicatedListTest::SetUp();
        Platform::CurrentManualClock()->SetWallTime(TesterFixture::MadeAt);
    }

    void TearDown() override {
        // Both globals outlive the test object. Left alone, a "-" separator or a refusing
        // allocator would carry over into the next test of the same process.
        DateSeparator = '/';
        RecordBlockRefused = nullptr;
        DedicatedListTest::TearDown();
    }

    std::string RunPantech(const std::vector<TEST_POINT_DATA>& records) {
        window->TestOutputFile = "C:\\OUT\\P.ASC";
        WritePantechAsc(window, SetList(records));
        return Written("C:\\OUT\\P.ASC");
    }

    std::string RunRead(const std::vector<TEST_POINT_DATA>& records, int formatIndex) {
        // The zone is held until the function returns, so the fixed wall time gives the same date
        // on a machine in any time zone.
        const FixedZone utc("UTC0");
        window->TestOutputFile = "C:\\OUT\\R.NET";
        WriteReadNet(window, SetList(records), formatIndex);
        return Written("C:\\OUT\\R.NET");
    }
};

TEST_F(PantechReadDataTest, PantechEndsEachNetWithAStarInFiveDigitFields) {
    struct Case {
        const char* what;
        std::vector<TEST_POINT_DATA> records;
        const char* expected;  // an expected file, or "" for an empty file
    };
    const std::vector<Case> cases = {
        {"three records", ThreeRecords(), "PANTECH-ABC.ASC"},
        {"12 channels: the twelfth on the next line", OneNetList(1, 12), "PANTECH-NET12.ASC"},
        {"an empty list", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An expected name of "" stands for a file that exists with no bytes. A file that was not
        // written would read back as "(no file)" and fail the comparison.
        EXPECT_EQ(RunPantech(c.records), *c.expected ? TesterFixture::ExpectedFile(c.expected) : "");
    }
}

TEST_F(PantechReadDataTest, ReadCountsTheNetsAndWritesOneEntryForEach) {
    struct Case {
        const char* what;
        std::vector<TEST_POINT_DATA> records;
        int formatIndex;
        char dateSeparator;
        const char* expected;
    };
    const std::vector<TEST_POINT_DATA> netsOf13And2 = {ListRecord(1, 5), ListRecord(3, 5), ListRecord(2, 9)};
    // The long net has 20 channels of four digits. With a mark after each that makes 100
    // characters, which cannot fit on one line of 80.
    const std::vector<Case> cases = {
        {"Format 1", netsOf13And2, kReadFirstFormat, '/', "READ-FORMAT1.NET"},
        {"Format 2 leaves the single net out but counts it", netsOf13And2, kReadSecondFormat, '/', "READ-FORMAT2.NET"},
        {"a long net cut at 80 characters, dated with \"-\"", OneNetList(1000, 1019), kReadFirstFormat, '-',
         "READ-LONG.NET"},
        {"an empty list", {}, kReadSecondFormat, '/', "READ-EMPTY.NET"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DateSeparator = c.dateSeparator;
        EXPECT_EQ(RunRead(c.records, c.formatIndex), TesterFixture::ExpectedFile(c.expected));
    }
}

TEST_F(PantechReadDataTest, ReadLinesNeverPass80CharactersWithTheirLastMark) {
    // Channels 1 to 400 with their marks take 18 + 270 + 1204 = 1492 characters. At most 76 fit
    // after the four leading ones, so at least 20 lines are needed.
    const std::string text = RunRead(OneNetList(1, 400), kReadFirstFormat);
    const std::size_t head = text.find("%OS_NET\r\n");
    ASSERT_NE(head, std::string::npos) << text;
    std::size_t lines = 0;
    std::string channels;
    // The start skips the nine bytes of "%OS_NET" and its line end. If "%END" never comes, the
    // search for a line end fails and the assertion stops the loop.
    for (std::size_t at = head + 9; text.compare(at, 4, "%END") != 0; ++lines) {
        const std::size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "no %END line";
        const std::string line = text.substr(at, end - at);
        // back() below needs at least one character.
        ASSERT_FALSE(line.empty());
        EXPECT_LE(line.size(), 80u) << line;
        EXPECT_TRUE(line.back() == ',' || line.back() == '.') << line;
        channels += line.substr(4);   // after "NET=" or four blanks
        at = end + 2;
    }
    EXPECT_GT(lines, 1u);
    std::string all;
    for (int c = 1; c <= 400; ++c) all += std::to_string(c) + (c < 400 ? "," : ".");
    EXPECT_EQ(channels, all) << "every channel once, in list order";
}

TEST_F(PantechReadDataTest, ReadWithoutMemoryToCountTheNetsSaysSoAndWritesNothing) {
    // The list is set before memory is refused, so the refusal falls on the writer's own request
    // and not on the set-up.
    const int count = SetList(ThreeRecords());
    RecordBlockRefused = [](std::int64_t) { return true; };
    Script::expectMessageBox(IDOK, "Memory Error...");
    window->TestOutputFile = "C:\\OUT\\R.NET";
    WriteReadNet(window, count, kReadFirstFormat);
    EXPECT_EQ(Written("C:\\OUT\\R.NET"), "(no file)");
}

}  // namespace
