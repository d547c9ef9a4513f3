// The channel-map file read into the board window's channel table, on files
// made by hand, and the bounded look-up of a channel's pin code.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "station/output/TcrFile.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/TcrFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::kErrorCaption;

// Writes channel-map files with chosen headers, reads them with ReadTcrFile and compares the
// window's table with codes worked out by hand. The fixture opens a board window whose file name
// and tester company agree with the files, so a test has to change just the one thing it is about.
// Look-ups go through TcrPinCode, which must answer 0 wherever the table has no code. The table
// hangs on the window and outlasts the read that built it, so a test can read twice and see what
// became of the first table.
constexpr char kPath[] = "C:\\WQZ\\TCRT\\A.TCR";

class TcrFileTest : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("BOARD1", Board{});
        window->TcrFileName = kPath;
        window->TesterCompany = "SINK";
    }
    // The table is released through the window, so it goes before the base class tears down its
    // own part.
    void TearDown() override {
        FreeTcrPinCodes(*window);
        BoardWindowTest::TearDown();
    }

    // The table's entries as the writers see them, channels 0 to last.
    std::vector<std::int32_t> Codes(int last) const {
        std::vector<std::int32_t> codes;
        for (int channel = 0; channel <= last; ++channel) codes.push_back(TcrPinCode(*window, channel));
        return codes;
    }

    // A failure: the box shown, false, no table.
    void ExpectRefused(int lowest, const std::string& text) {
        // The box has to be expected before the read, because the read itself shows it.
        ExpectBox(text.c_str(), kErrorCaption);
        EXPECT_FALSE(ReadTcrFile(window, lowest));
        EXPECT_EQ(window->TcrPinCodes, nullptr);
        EXPECT_EQ(TcrPinCode(*window, 1), 0);
    }
};

// Counting(2, 1, 4, 7) gives two zeros, the codes 1 to 4 and seven zeros: thirteen values, for
// channels 0 to 12.
std::vector<std::int32_t> Counting(int zeros, int from, int to, int zerosAfter) {
    std::vector<std::int32_t> codes(static_cast<std::size_t>(zeros), 0);
    for (int code = from; code <= to; ++code) codes.push_back(code);
    codes.resize(codes.size() + static_cast<std::size_t>(zerosAfter), 0);
    return codes;
}

TEST_F(TcrFileTest, TheFirstCodeBelongsToTheFirstChannelOrTheBoardsLowestAboveIt) {
    TcrFixture::Write(kPath, {.company = "SINK", .count = 100, .first = 1, .last = 100});
    ASSERT_TRUE(ReadTcrFile(window, 1));
    // The table is indexed by channel from 0, so its size is the starting channel plus the
    // header's count: 1 + 100 here, 11 + 100 for a lowest channel of 11.
    EXPECT_EQ(window->TcrPinCodeCount, 101);
    EXPECT_EQ(Codes(102), Counting(1, 1, 100, 2));

    ASSERT_TRUE(ReadTcrFile(window, 11));
    EXPECT_EQ(window->TcrPinCodeCount, 111);
    EXPECT_EQ(Codes(112), Counting(11, 1, 100, 2));

    // A lowest channel below the first: the codes start at the first.
    ASSERT_TRUE(ReadTcrFile(window, 0));
    EXPECT_EQ(Codes(101), Counting(1, 1, 100, 1));
}

TEST_F(TcrFileTest, AShortFileLeavesTheRestZero) {
    // The header promises ten codes but four follow: channels 2 to 5 get 1 to 4, and the size
    // stays 2 + 10.
    TcrFixture::Write(kPath, {.company = "SINK", .count = 10, .first = 2, .last = 10, .written = 4});
    ASSERT_TRUE(ReadTcrFile(window, 0));
    EXPECT_EQ(window->TcrPinCodeCount, 12);
    EXPECT_EQ(Codes(12), Counting(2, 1, 4, 7));
}

TEST_F(TcrFileTest, LookUpsOutsideTheTableGiveZero) {
    EXPECT_EQ(TcrPinCode(*window, 0), 0);   // no table read
    TcrFixture::Write(kPath, {.company = "SINK", .count = 3, .first = 1, .last = 3});
    ASSERT_TRUE(ReadTcrFile(window, 1));
    // Three codes from channel 1 make a table of four, so -1 and 4 are the nearest channels
    // outside it.
    for (std::int64_t channel : {std::int64_t{-1}, std::int64_t{4}, std::int64_t{2147483647}, std::int64_t{1} << 40})
        EXPECT_EQ(TcrPinCode(*window, channel), 0) << channel;
    EXPECT_EQ(TcrPinCode(*window, 3), 3);
}

TEST_F(TcrFileTest, EachFailureIsShownAndBuildsNoTable) {
    // Nothing has been written at the path yet, so this case must stay ahead of the first write.
    ExpectRefused(1, std::string("File Open Error.\n") + kPath);

    TcrFixture::Write(kPath, {.magic = "QZL_TCRX", .company = "SINK", .count = 3, .first = 1, .last = 3});
    ExpectRefused(1, std::string("File Version or Format Error.\n") + kPath);
    // A file too short for its header.
    BoardFixture::WriteNativeFile(Platform::NativePath(kPath), std::string("QZL_TCR\0", 8));
    ExpectRefused(1, std::string("File Version or Format Error.\n") + kPath);

    // The company is compared with its letter case: "sink" is not "SINK".
    TcrFixture::Write(kPath, {.company = "sink", .count = 3, .first = 1, .last = 3});
    ExpectRefused(1, "Manufacture in TCR data not matched");
    TcrFixture::Write(kPath, {.company = "SINK", .count = 3, .first = 1, .last = 3});
    window->TesterCompany = "UTRON";
    ExpectRefused(1, "Manufacture in TCR data not matched");

    window->TesterCompany = "SINK";
    struct Header {
        std::int16_t count, first, last;
    };
    // In turn: a last channel below the first, a count of zero, a last channel beyond what three
    // codes reach, and a negative count.
    for (const Header& h : {Header{3, 1, 0}, Header{0, 0, 0}, Header{3, 1, 4}, Header{-1, -5, -5}}) {
        SCOPED_TRACE(testing::Message() << h.count << " " << h.first << " " << h.last);
        TcrFixture::Write(kPath, {.company = "SINK", .count = h.count, .first = h.first, .last = h.last});
        ExpectRefused(1, "ILLEGAL TCR DATA ....");
    }
}

TEST_F(TcrFileTest, AReadReplacesTheTableOfTheLastOne) {
    TcrFixture::Write(kPath, {.company = "SINK", .count = 3, .first = 1, .last = 3});
    ASSERT_TRUE(ReadTcrFile(window, 1));
    // The second read fails on the company, yet the first table must not survive it: a failed read
    // leaves no old codes to be used by mistake.
    ExpectBox("Manufacture in TCR data not matched", kErrorCaption);
    window->TesterCompany = "UTRON";
    EXPECT_FALSE(ReadTcrFile(window, 1));
    EXPECT_EQ(window->TcrPinCodes, nullptr);
    EXPECT_EQ(window->TcrPinCodeCount, 0);
}

}  // namespace
