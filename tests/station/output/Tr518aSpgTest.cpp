// The TR518A short-group files: a fixture board's pair byte for byte against
// the files worked out by hand, the groups' lines in a table of cases, the
// folder beside the chosen file and the pair that cannot be written.
#include "station/output/Tr518aSpgText.h"
#include "tests/platform/CodePageScope.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointRecord.h"
#include "tests/station/support/TesterFixture.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "records/RecordBlocks.h"
#include "station/common/MessageRows.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;
using BoardFixture::Board;
using BoardFixture::BoardFolder;
using BoardFixture::BoardWindowTest;
using BoardFixture::NewBoardFolder;
using BoardFixture::POINT_DATA;
using BoardFixture::PointRecord;
namespace fs = std::filesystem;

// In bare line feeds, as GroupTexts returns its texts; on disk each gets a carriage return before
// it.
constexpr char kHead[] = " No: SPG /net= chnb... ... ... ... ... \n---- --- ----- --- --- --- --- --- --- \n";
// The no-group line in the Big5 code page, then the dashed line again.
constexpr char kNoGroups[] =
    "\x20\x20\x20\x3C\x3C\x3C\x20\xA8\x53\xA6\xB3\xA1\x69\xB5\x75\xB8\xF4\xB8\x73\xA1\x6A\xAA\xBA\xB4\xFA\xC2\x49"
    "\xB8\xEA\xAE\xC6\x20\x3E\x3E\x3E\x20\x20\x20\x20\n---- --- ----- --- --- --- --- --- --- \n";

// Net 5 with channels 12 and 7 (and one without a channel), net 3 with 123
// and 45 (and points of states 2, 3 and 4), net 9 with one point and net 1000
// with 45.
std::vector<POINT_DATA> FixturePoints() {
    // Neither nets nor channels are in order: net 5 has 12 before 7, with points of net 3 between
    // them, so the points must be gathered by net and sorted by channel.
    std::vector<POINT_DATA> points = {
        PointRecord({.chnb = 12, .net = 5}), PointRecord({.chnb = 123, .net = 3}),
        PointRecord({.chnb = 1, .net = 9}),  PointRecord({.chnb = 50, .net = 3, .state = 2}),
        PointRecord({.chnb = 7, .net = 5}),  PointRecord({.chnb = 51, .net = 3, .state = 3}),
        PointRecord({.chnb = -1, .net = 5}), PointRecord({.chnb = 52, .net = 3, .state = 4}),
        PointRecord({.chnb = 45, .net = 3}),
    };
    // Channels are given from 45 down to 1, to be turned round by the sort, and fill two lines of
    // 20 and one of 5. The four-digit net is wider than the three places that shorter nets are
    // padded to.
    for (int channel = 45; channel >= 1; --channel) points.push_back(PointRecord({.chnb = channel, .net = 1000}));
    return points;
}

// Goes through both text steps in memory, so the group rules can be checked without a window or a
// file.
Tr518aSpg::Texts TextsOf(const std::vector<POINT_DATA>& points) {
    return Tr518aSpg::GroupTexts(Tr518aSpg::Entries(static_cast<int>(points.size()), points.data()));
}

TEST(Tr518aSpgText, EachNetOfTwoOrMorePointsIsAGroup) {
    struct Case {
        const char* what;
        std::vector<POINT_DATA> points;
        std::string spg;
        std::string listing;
    };
    std::vector<POINT_DATA> fortyFive;
    for (int channel = 1; channel <= 45; ++channel) fortyFive.push_back(PointRecord({.chnb = channel, .net = 2}));
    // Channels take three places and a blank, and a longer one such as 1234 takes more. Channel 0
    // counts, -1 does not. In the case of the states, net 4 has one point left after the others
    // are dropped, so it makes no group. Groups go by rising net, and a net without a group uses
    // up no number: in the last case the single point of net 4 is passed over, and nets 1 and 7
    // are groups 1 and 2.
    const std::vector<Case> cases = {
        {"two channels",
         {PointRecord({.chnb = 12, .net = 5}), PointRecord({.chnb = 7, .net = 5})},
         "SPG /5  =   7  12 \n",
         std::string(kHead) + "  1: SPG /5  =   7  12 \n"},
        {"channel widths",
         {PointRecord({.chnb = 123, .net = 12}), PointRecord({.chnb = 45, .net = 12}),
          PointRecord({.chnb = 0, .net = 12}), PointRecord({.chnb = 1234, .net = 12})},
         "SPG /12 =   0  45 123 1234 \n",
         std::string(kHead) + "  1: SPG /12 =   0  45 123 1234 \n"},
        {"45 points: 20, 20 and 5", fortyFive,
         "SPG /2  =   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20 \n"
         "           21  22  23  24  25  26  27  28  29  30  31  32  33  34  35  36  37  38  39  40 \n"
         "           41  42  43  44  45 \n",
         std::string(kHead) +
             "  1: SPG /2  =   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20 \n"
             "                21  22  23  24  25  26  27  28  29  30  31  32  33  34  35  36  37  38  39  40 \n"
             "                41  42  43  44  45 \n"},
        {"states 2, 3 and 4 and channel -1 left out",
         {PointRecord({.chnb = 1, .net = 4}), PointRecord({.chnb = 2, .net = 4, .state = 2}),
          PointRecord({.chnb = 3, .net = 4, .state = 3}), PointRecord({.chnb = 4, .net = 4, .state = 4}),
          PointRecord({.chnb = -1, .net = 4}), PointRecord({.chnb = 8, .net = 6}),
          PointRecord({.chnb = 9, .net = 6, .state = 1})},
         "SPG /6  =   8   9 \n",
         std::string(kHead) + "  1: SPG /6  =   8   9 \n"},
        {"all nets single",
         {PointRecord({.chnb = 1, .net = 1}), PointRecord({.chnb = 2, .net = 2}), PointRecord({.chnb = 3, .net = 3})},
         "",
         std::string(kHead) + kNoGroups},
        {"the only group on the highest net",
         {PointRecord({.chnb = 1, .net = 1}), PointRecord({.chnb = 2, .net = 2}), PointRecord({.chnb = 4, .net = 3}),
          PointRecord({.chnb = 3, .net = 3})},
         "SPG /3  =   3   4 \n",
         std::string(kHead) + "  1: SPG /3  =   3   4 \n"},
        {"groups numbered from 1",
         {PointRecord({.chnb = 2, .net = 7}), PointRecord({.chnb = 9, .net = 1}), PointRecord({.chnb = 1, .net = 7}),
          PointRecord({.chnb = 8, .net = 1}), PointRecord({.chnb = 5, .net = 4})},
         "SPG /1  =   8   9 \nSPG /7  =   1   2 \n",
         std::string(kHead) + "  1: SPG /1  =   8   9 \n  2: SPG /7  =   1   2 \n"},
    };
    for (const Case& c : cases) {
        const Tr518aSpg::Texts texts = TextsOf(c.points);
        EXPECT_EQ(texts.spg, c.spg) << c.what;
        EXPECT_EQ(texts.listing, c.listing) << c.what;
    }
}

TEST(Tr518aSpgText, TwentyOneChannelsContinueOnASecondLine) {
    std::vector<POINT_DATA> points;
    for (int channel = 1; channel <= 21; ++channel) points.push_back(PointRecord({.chnb = channel, .net = 8}));
    // A net of one point after the group, which must add no line of its own.
    points.push_back(PointRecord({.chnb = 30, .net = 9}));
    const std::string spg = TextsOf(points).spg;
    // All text after the first line is compared, so a third line would fail. Ten blanks stand
    // under the group's name, then 21 takes its three places and a blank.
    EXPECT_EQ(spg.substr(spg.find('\n') + 1), "           21 \n");
}

class Tr518aSpgTest : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("BOARD1", Board{});
        out = NewBoardFolder("OUT");
    }
    // The folder goes too, or files left in it could satisfy a later test's checks.
    void TearDown() override {
        BoardWindowTest::TearDown();
        fs::remove_all(out.native);
    }
    // The window owns its point block, so the old one is freed and the new one comes from
    // AllocateRecordBlock and is handed over. ApsCount must change with the block. An empty list
    // gives a count of 0.
    void GiveAps(const std::vector<POINT_DATA>& points) {
        FreeRecordBlock(window->ApsPoints);
        window->ApsPoints = AllocateRecordBlock<POINT_DATA>(static_cast<std::int64_t>(points.size()));
        std::copy(points.begin(), points.end(), window->ApsPoints);
        window->ApsCount = static_cast<int>(points.size());
    }
    // The outcome of the read is not looked at, so a test that expects an empty file also checks
    // that the file exists.
    std::string Written(const std::string& name) const {
        std::string bytes;
        Platform::ReadWholeFile(AnsiString("C:\\OUT\\TR518A\\") + AnsiString(name.c_str()), bytes);
        return bytes;
    }
    // Must be called before the write that fails. The path is captured by value because the check
    // runs only when the box comes up, after this function has returned.
    void ExpectFileErrorBox(const AnsiString& path) {
        Script::expectMessageBox(IDOK, [path](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, MessageText(MessageRow::FileOpenError) + "\n" + path);
            EXPECT_EQ(call.caption, MessageText(MessageRow::ErrorCaption));
        });
    }

    BoardFolder out;
};

TEST_F(Tr518aSpgTest, TheFixturePairMatchesTheFilesWorkedOutByHand) {
    GiveAps(FixturePoints());
    // The files go into TR518A beside the chosen file, which is not created here, and take its
    // name without the extension.
    window->WriteTr518aSpg("C:\\OUT\\board.dat");
    EXPECT_EQ(Written("board.SPG"), TesterFixture::ExpectedFile("TR518A-BOARD.SPG"));
    EXPECT_EQ(Written("board.SPG2"), TesterFixture::ExpectedFile("TR518A-BOARD.SPG2"));
}

TEST_F(Tr518aSpgTest, AllNetsSingleGiveAnEmptyGroupFileAndTheListingsHead) {
    GiveAps({PointRecord({.chnb = 1, .net = 1}), PointRecord({.chnb = 2, .net = 2})});
    window->WriteTr518aSpg("C:\\OUT\\SINGLE.DAT");
    EXPECT_TRUE(fs::is_regular_file(out.native + "/TR518A/SINGLE.SPG"));
    EXPECT_EQ(Written("SINGLE.SPG"), "");
    std::string listing = std::string(kHead) + kNoGroups;
    // Puts a carriage return before each line feed. The insert moves the feed one place on, so the
    // search resumes two places later; one place later would find the same feed again without end.
    for (std::size_t at = 0; (at = listing.find('\n', at)) != std::string::npos; at += 2) listing.insert(at, "\r");
    EXPECT_EQ(Written("SINGLE.SPG2"), listing);
}

TEST_F(Tr518aSpgTest, TheNamesFollowTheChosenFile) {
    // The first case's name is made of double-byte characters, which need this code page to become
    // a path.
    const CodePageScope japanese(932);
    GiveAps({PointRecord({.chnb = 7, .net = 5}), PointRecord({.chnb = 12, .net = 5})});
    struct Case {
        const char* what;
        AnsiString chosen;
        const char* spg;
    };
    // Only the last extension is dropped, so a.b.DAT gives a.b.SPG, and a dot at the very start
    // begins no extension, so .dat stays whole.
    const Case cases[] = {
        {"a name in code page 932", "C:\\OUT\\\x83\x65\x83\x58.DAT", "\x83\x65\x83\x58.SPG"},
        {"a name without an extension", "C:\\OUT\\PLAIN", "PLAIN.SPG"},
        {"a leading dot", "C:\\OUT\\.dat", ".dat.SPG"},
        {"two dots", "C:\\OUT\\a.b.DAT", "a.b.SPG"},
    };
    for (const Case& c : cases) {
        window->WriteTr518aSpg(c.chosen);
        EXPECT_EQ(Written(c.spg), "SPG /5  =   7  12 \r\n") << c.what;
        EXPECT_FALSE(Written(std::string(c.spg) + "2").empty()) << c.what;
    }
}

TEST_F(Tr518aSpgTest, NoPointToGroupWritesNoFiles) {
    struct Case {
        const char* what;
        std::vector<POINT_DATA> points;
    };
    // Unlike nets with a single point, which still give a pair, no usable point at all gives no
    // files. In the second case each point falls out for its channel or its state.
    const std::vector<Case> cases = {
        {"no points", {}},
        {"no live point with a channel",
         {PointRecord({.chnb = -1, .net = 1}), PointRecord({.chnb = 2, .net = 1, .state = 4}),
          PointRecord({.chnb = 3, .net = 1, .state = 2})}},
    };
    for (const Case& c : cases) {
        GiveAps(c.points);
        window->WriteTr518aSpg("C:\\OUT\\NONE.DAT");
        EXPECT_FALSE(fs::exists(out.native + "/TR518A/NONE.SPG")) << c.what;
        EXPECT_FALSE(fs::exists(out.native + "/TR518A/NONE.SPG2")) << c.what;
    }
}

TEST_F(Tr518aSpgTest, APairThatCannotBeWrittenLeavesNeitherFile) {
    GiveAps({PointRecord({.chnb = 7, .net = 5}), PointRecord({.chnb = 12, .net = 5})});
    struct Case {
        const char* what;
        const char* blocked;   // a folder in this file's place
        const char* reported;
        const char* other;
    };
    // A folder of the file's name makes the write fail. Whichever of the two fails, the other must
    // be gone too, even if it could be written.
    const Case cases[] = {
        {"the group file", "A.SPG", "C:\\OUT\\TR518A\\A.SPG", "A.SPG2"},
        {"the listing", "A.SPG2", "C:\\OUT\\TR518A\\A.SPG2", "A.SPG"},
    };
    for (const Case& c : cases) {
        fs::create_directories(out.native + "/TR518A/" + c.blocked);
        ExpectFileErrorBox(c.reported);
        window->WriteTr518aSpg("C:\\OUT\\A.DAT");
        EXPECT_FALSE(fs::exists(out.native + "/TR518A/" + c.other)) << c.what;
        // Cleaning up after the failure must not take away what stood in the file's place.
        EXPECT_TRUE(fs::is_directory(out.native + "/TR518A/" + c.blocked)) << c.what;
        // The blocking folder must be gone before the next case, which expects the other file to
        // fail.
        fs::remove_all(out.native + "/TR518A");
    }
}

}  // namespace
