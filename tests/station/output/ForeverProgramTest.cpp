// The Forever program file of the universal command (tester code 13) on the
// tester fixture, with its points in blocks 0, 1 and 2: every file byte for
// byte against the files worked out by hand, the node lines, the block
// sections, the X mirror and the two-point table of the active board window.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "records/RecordBlocks.h"
#include "station/output/ForeverFile.h"
#include "station/output/UniversalTestFile.h"
#include "station/output/UniversalWriters.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointFile.h"
#include "tests/station/support/TesterFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using TesterFixture::ExpectedFile;
using TesterFixture::Points;
using TesterFixture::RunWriter;
using TesterFixture::SaveFolder;
using TesterFixture::TesterFileExists;
using TesterFixture::TesterPoint;
using TesterFixture::WrittenFile;
using TesterFixture::kDown;
using TesterFixture::RecordFileOf;
using UniversalTest::Failed;
using UniversalTest::ForeverNetTableRefused;
using UniversalTest::NothingToWrite;
using UniversalTest::ShowTesterNotices;
using UniversalTest::TesterNotice;
using UniversalTest::WriterResult;
using UniversalTest::Written;
using UniversalTest::RecordFile;
using UniversalTest::TesterFiles;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

// The program name is also the name of the folder under SaveFolder and the base of the file names,
// so the files under test are SaveFolder\P1\P1.FAT and SaveFolder\P1\P1.BLK.
constexpr char kName[] = "P1";

// The fixture's points (TesterFixture::Points, eight of them) in the blocks given.
std::vector<POINT_DATA> PointsInBlocks(const std::vector<std::int32_t>& blocks) {
    // A list shorter than the points leaves the rest in the blocks the fixture gave them, so {1,
    // 0, 0, 0, 1} sets five of the eight and an empty list changes nothing.
    std::vector<POINT_DATA> points = Points();
    for (std::size_t i = 0; i < points.size() && i < blocks.size(); ++i) points[i].BlockNumber = blocks[i];
    return points;
}

// Takes the grid position before the board position. The fields not set here keep the defaults of
// UNIV_TEST_RECORD, and the default net and block put the record on net 1 in block 0.
UNIV_TEST_RECORD Record(std::int32_t channel, float ux, float uy, float x, float y, std::int32_t side,
                        std::int32_t net = 1, std::int32_t block = 0) {
    UNIV_TEST_RECORD r;
    r.Channel = channel;
    r.UX = ux;
    r.UY = uy;
    r.X = x;
    r.Y = y;
    r.Side = side;
    r.Net = net;
    r.BlockNumber = block;
    return r;
}

// The points come by value because they are moved into the writer. The header stays a reference so
// that a test can read the block count as the writer left it. The notices of the result are
// dropped here, so a test that needs them calls RunWriter itself.
int RunForever(std::vector<POINT_DATA> points, POINT_FILE_HEADER& header, const AnsiString& name = kName) {
    return RunWriter(UniversalWriterOf(TesterForever), name, std::move(points), header).code;
}

TEST(ForeverNodeLine, FillsEachColumnAsTheTesterReadsIt) {
    // The record sides, not the dedicated dialog's side choices of the same names.
    using UniversalTest::SideDown;
    using UniversalTest::SideUp;
    struct Case {
        const char* what;
        UNIV_TEST_RECORD record;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"the grid cut toward zero, side 1 from below", Record(12, 3.7f, 4, 100, 50.5f, SideDown),
         "00001  00012  003  004  100.0  50.5  B  0  0"},
        {"a negative grid position", Record(12, -3.5f, 4, 100, 50.5f, SideDown),
         "00001  00012  -03  004  100.0  50.5  B  0  0"},
        {"a negative board position", Record(12, 3.7f, 4, -12.5f, 50.5f, SideDown),
         "00001  00012  003  004  -12.5  50.5  B  0  0"},
        {"no channel", Record(-1, 3.7f, 4, 100, 50.5f, SideDown), "00001  -0001  003  004  100.0  50.5  B  0  0"},
        {"side 2 from above", Record(12, 3.7f, 4, 100, 50.5f, SideUp),
         "00001  00012  003  004  100.0  50.5  T  0  0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ForeverFile::NodeLine(1, c.record), c.line) << c.what;
    // The padding is a least width and not a limit: 123456 is printed whole in a column that pads
    // to five digits.
    EXPECT_EQ(ForeverFile::NodeLine(123456, Record(7, 0, 0, 0, 0, SideDown)),
              "123456  00007  000  000  0.0  0.0  B  0  0");
}

// Runs the whole writer on disk, from the points to the program file and the record file, where
// the ForeverFiles test below covers the builder alone.
TEST(ForeverProgram, EveryFileMatchesTheFileWorkedOutByHand) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> blocks;   // of the eight fixture points
        std::int32_t headerBlocks;
        std::int32_t blocksAfter;           // the APS header's count after the run
        const char* file;
        const char* expected;
    };
    // The block count of the header is checked against the points. With 4 said and no point above
    // block 1 it becomes 0 and the board is written as a single one. With 3 said and points up to
    // block 2 it stays 3 and is not lowered to 2, which is why that case has an empty section 3.
    const std::vector<Case> cases = {
        {"a single board", {}, 0, 0, "P1.FAT", "FOREVER-P1.FAT"},
        {"4 blocks said, points up to block 1: the count is reset", {1, 0, 0, 0, 1}, 4, 0, "P1.FAT",
         "FOREVER-P1.FAT"},
        {"2 blocks and records of block 0 in the last section", {1, 1, 2, 0, 2, 0, 0, 1}, 2, 2, "P1.BLK",
         "FOREVER-P1-BLOCK0.BLK"},
        {"2 blocks and no record of block 0: no section 3", {1, 1, 2, 2, 2, 0, 0, 1}, 2, 2, "P1.BLK",
         "FOREVER-P1-BLOCKS12.BLK"},
        {"3 blocks said, points up to block 2: kept", {1, 1, 2, 0, 2, 0, 0, 1}, 3, 3, "P1.BLK", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder and one name. A P1.FAT left by the first two cases would
        // break the check of the panel cases that no such file exists.
        for (const char* old : {"P1.FAT", "P1.BLK"}) DeleteFile(AnsiString(SaveFolder) + "\\P1\\" + old);
        POINT_FILE_HEADER header = BoardFixture::PointFileHeader({.blockCount = c.headerBlocks});
        ASSERT_EQ(RunForever(PointsInBlocks(c.blocks), header), Written);
        EXPECT_EQ(header.BlockCount, c.blocksAfter);
        UNIV_TEST_HEADER recordHeader;
        std::vector<UNIV_TEST_RECORD> records;
        ASSERT_TRUE(ReadUniversalTestFile(SaveFolder, recordHeader, records));
        // The count must agree in both places, since the record file is read back on its own,
        // without the header the writer was given.
        EXPECT_EQ(recordHeader.BlockCount, c.blocksAfter) << "the record file carries the checked count";
        // A count of 0 gives P1.FAT and a count of 2 or 3 gives P1.BLK. The file of the other kind
        // must not appear beside it.
        const bool panel = c.blocksAfter > 1;
        EXPECT_EQ(TesterFileExists(kName, panel ? "P1.FAT" : "P1.BLK"), false);
        if (c.expected) EXPECT_EQ(WrittenFile(kName, c.file), ExpectedFile(c.expected));
        else {
            // This case has no expected file, so it is checked by the two fragments that tell a
            // kept count of 3 from a count lowered to 2.
            const std::string bytes = WrittenFile(kName, c.file);
            // Block 3 has no record: its section is empty, and block 0 comes in section 4.
            const std::string emptySection3 = "@ 3 begin\r\nC 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
                                              "=link  node    X     Y     dx    dy  dir     num   film\r\n" +
                                              std::string(60, '=') + "\r\n@ 3 end\r\n@ 4 begin\r\n";
            EXPECT_NE(bytes.find(emptySection3), std::string::npos) << bytes;
            const auto block0 = bytes.find("00004  -0001  000  010  -0.1  50.0  T  0  0\r\n");
            // This has to stop the test here: npos is the largest value of its type, so a missing
            // line would pass the comparison below.
            ASSERT_NE(block0, std::string::npos) << bytes;
            // Block 0 goes into the section after the last block, so with 3 blocks it is section 3
            // + 1 = 4.
            EXPECT_GT(block0, bytes.find("@ 4 begin"));
        }
    }
}

// The builder alone: records made in memory and the options as a value, no
// folder and no board window.
TEST(ForeverFiles, TheBuiltFileMatchesTheFileWorkedOutByHand) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> blocks;   // of the eight fixture points
        std::int32_t blockCount;
        ForeverFile::Options options;
        const char* file;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"a single board", {}, 0, {}, "P1.FAT", "FOREVER-P1.FAT"},
        {"the X mirror asked for", {}, 0, {.mirrorX = true}, "P1.FAT", "FOREVER-P1-MIRROR.FAT"},
        {"2 blocks and records of block 0 in the last section", {1, 1, 2, 0, 2, 0, 0, 1}, 2, {}, "P1.BLK",
         "FOREVER-P1-BLOCK0.BLK"},
        {"2 blocks and no record of block 0", {1, 1, 2, 2, 2, 0, 0, 1}, 2, {}, "P1.BLK", "FOREVER-P1-BLOCKS12.BLK"},
    };
    // The expected files are the ones the disk tests use, so the builder and the writer are held
    // to the same bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordFile file = RecordFileOf(PointsInBlocks(c.blocks), c.blockCount);
        // The head must be told whether this is a panel from the same block count the records were
        // made with, as no writer runs here to check the count first.
        const auto head = ForeverFile::UniversalHead(file.header, kName, ForeverFile::IsPanel(c.blockCount));
        const TesterFiles made = ForeverFile::Build(c.file, head, file, c.options);
        EXPECT_FALSE(made.refused);
        EXPECT_TRUE(made.notices.empty());
        // Stops the case before files[0] is read from an empty list.
        ASSERT_EQ(made.files.size(), 1u);
        EXPECT_EQ(made.files[0].name, c.file);
        EXPECT_EQ(made.files[0].bytes, ExpectedFile(c.expected));
    }
}

TEST(ForeverProgram, NoRecordsWriteNoFile) {
    std::vector<POINT_DATA> points = Points();
    // Deleted points give no records. The writer then answers NothingToWrite, which is a different
    // result from Failed.
    for (POINT_DATA& p : points) p.State = BoardRecords::PointStateDeleted;
    POINT_FILE_HEADER header;
    EXPECT_EQ(RunForever(points, header), NothingToWrite);
    EXPECT_FALSE(TesterFileExists(kName, "P1.FAT"));
}

TEST(ForeverProgram, FailsWithoutFolderOrName) {
    POINT_FILE_HEADER header;
    EXPECT_EQ(RunForever(Points(), header, ""), Failed);
    std::vector<POINT_DATA> points = Points();
    // Calls the writer directly because RunWriter takes no folder from its caller.
    EXPECT_EQ(WriteForeverProgram("C:\\MISSING", kName, static_cast<int>(points.size()), header, points.data(), 0, 0,
                                  0, 0)
                  .code,
              Failed);
    // The writer must not create the missing folder on its way to failing.
    EXPECT_FALSE(DirectoryExists("C:\\MISSING"));
}

// A net is written at the first section that holds one of its records, together with its records
// from other blocks, and is then marked as used. The link number counts the nets and runs on
// through the sections. With 2 blocks, section 1 meets channel 11 first, so net 4 is link 1.
// Channel 12 then brings in net -1 as link 2, with channel 10 of block 2. Section 2 has nothing
// left, and net 6 becomes link 3 in section 3.
TEST(ForeverSections, EachNetIsWrittenWholeUnderOneLinkInTheFirstSectionHoldingIt) {
    // The record sides, not the dedicated dialog's side choices of the same names.
    using UniversalTest::SideDown;
    using UniversalTest::SideUp;
    // Net -1 in blocks 1 and 2, net 4 in block 1, net 6 in block 0.
    const std::vector<UNIV_TEST_RECORD> records = {
        Record(10, 1, 2, 10, 20, SideDown, -1, 2), Record(11, 3, 4, 30, 40, SideDown, 4, 1),
        Record(12, 5, 6, 50, 60, SideUp, -1, 1), Record(13, 7, 8, 70, 80, SideUp, 6, 0)};
    const AnsiString n10 = "00010  001  002  10.0  20.0  B  0  0";
    const AnsiString n11 = "00011  003  004  30.0  40.0  B  0  0";
    const AnsiString n12 = "00012  005  006  50.0  60.0  T  0  0";
    const AnsiString n13 = "00013  007  008  70.0  80.0  T  0  0";
    // The four zeros pad a number of one digit to five characters, so this helper holds for links
    // 1 to 9.
    const auto link = [](int n, const AnsiString& node) { return AnsiString("0000") + AnsiString(n) + "  " + node; };
    const std::vector<AnsiString> titles = {"C 0 0 0 0 0 0 0 0 0 0 0 0",
                                            "=link  node    X     Y     dx    dy  dir     num   film",
                                            AnsiString::StringOfChar('=', 60)};
    // The titles are written for a section without nodes too, as section 2 of the second case
    // shows.
    const auto section = [&](int n, const std::vector<AnsiString>& nodes) {
        std::vector<AnsiString> lines = {AnsiString("@ ") + AnsiString(n) + " begin"};
        lines.insert(lines.end(), titles.begin(), titles.end());
        lines.insert(lines.end(), nodes.begin(), nodes.end());
        lines.push_back(AnsiString("@ ") + AnsiString(n) + " end");
        return lines;
    };
    const auto join = [](std::vector<AnsiString> a, const std::vector<AnsiString>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* what;
        std::int32_t blocks;
        std::vector<AnsiString> lines;
    };
    const std::vector<Case> cases = {
        {"one section, the negative net grouped", 0,
         section(1, {link(1, n10), link(1, n12), link(2, n11), link(3, n13)})},
        {"2 blocks: net -1 whole in section 1, block 0 in section 3", 2,
         join(join(section(1, {link(1, n11), link(2, n10), link(2, n12)}), section(2, {})),
              section(3, {link(3, n13)}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh table: the marks of the first case would leave the second with
        // no net to write.
        ForeverFile::UsedNets used;
        // The table is sized by the highest net of the records, 6. Net -1 needs no room of its own
        // in that number and is still remembered.
        ASSERT_TRUE(used.Allocate(6));
        EXPECT_EQ(ForeverFile::SectionLines(c.blocks, records, used), c.lines);
        EXPECT_TRUE(used.Used(-1));
        // Net 5 lies inside the table but has no record, so it must stay unmarked.
        EXPECT_FALSE(used.Used(5));
    }
}

TEST(ForeverUsedNets, KeepNegativeAndLargeNetsApart) {
    ForeverFile::UsedNets used;
    ASSERT_TRUE(used.Allocate(200));
    // Each net must still be unused when its turn comes, so a mark that also hit another net of
    // the list would show. The values 63 and 64 lie on both sides of a multiple of 64, and 200 is
    // the last net allocated. The smallest 32-bit number is written as a difference because
    // 2147483648 does not fit an int.
    for (const std::int32_t net : {-2147483647 - 1, -1, 0, 63, 64, 200}) {
        EXPECT_FALSE(used.Used(net)) << net;
        used.Mark(net);
        EXPECT_TRUE(used.Used(net)) << net;
    }
    // Neighbours of marked nets: marking -1 must not mark -2, and marking 64 must not mark 65.
    EXPECT_FALSE(used.Used(-2));
    EXPECT_FALSE(used.Used(65));
    EXPECT_FALSE(used.Used(201)) << "a net past the table is never used";
}

// Opens a board window, because the writer takes the mirror and two-point options from the active
// one. The tests set these options on the window and not in the call.
class ForeverWindowTest : public BoardFixture::BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("BOARD1", BoardFixture::Board{});
        Form1->Show();
        window->Show();
        window->UnivOutputPath = AnsiString(SaveFolder) + "\\" + kName;
    }

    void TearDown() override {
        // This hook is global. Left in place, it would go on refusing record blocks in the tests
        // that follow.
        RecordBlockRefused = nullptr;
        Script::verifyAndReset();
        BoardWindowTest::TearDown();
    }
};

TEST_F(ForeverWindowTest, MirrorsXOfTheRecordsWhenTheActiveBoardAsks) {
    window->ForeverMirrorX = true;
    POINT_FILE_HEADER header;
    ASSERT_EQ(RunForever(Points(), header), Written);
    // The same expected file as for the builder with mirrorX set, so the window's option has to
    // reach the builder unchanged.
    EXPECT_EQ(WrittenFile(kName, "P1.FAT"), ExpectedFile("FOREVER-P1-MIRROR.FAT"));
}

// Both options are on to show that the mirror changes the node lines and not the table. Channel 4
// at X 40 is printed at 10 + 40 - 40 = 10.0, while the table keeps its grid position 4, 8.
TEST_F(ForeverWindowTest, AppendsTheTwoPointTableAfterTheLastSection) {
    window->ForeverTwoPoint = true;
    window->ForeverMirrorX = true;
    // Net 7: channels 1 and 2 split group 1, channels 3 and 4 split group 2.
    std::vector<POINT_DATA> points;
    for (std::int32_t c = 1; c <= 4; ++c) {
        POINT_DATA p = TesterPoint({.side = kDown, .net = 7, .chnb = c, .x = 10.0f * c, .y = 5, .gridX = float(c),
                                    .gridY = 2.0f * c});
        // Integer division gives the groups 1, 1, 2, 2 for channels 1 to 4, hence the pairs 1 - 2
        // and 3 - 4 that share the one row of the table.
        p.BlockWord = (c + 1) / 2;
        points.push_back(p);
    }
    POINT_FILE_HEADER header;
    ASSERT_EQ(RunForever(points, header), Written);
    const std::string bytes = WrittenFile(kName, "P1.FAT");
    const std::string lastSection =
        "00001  00004  004  008  10.0  5.0  B  0  0\r\n"   // X 40 mirrored between 10 and 40
        "@ 1 end\r\n";
    const std::string table =
        "= nod1 nod2 nod3 nod4 d1 node1X node1Y d2 node2X node2Y d3 node3X node3Y d4 node4X node4Y  block  min      "
        "max      aux1 aux2\r\n"
        "w 00001 00002 00003 00004 B 00001 00002 B 00002 00004 B 00003 00006 B 00004 00008 00001 00000 00400 00000 "
        "00000\r\n";
    EXPECT_TRUE(bytes.ends_with(lastSection + table)) << bytes;
}

// The writer shows no box: the refusal goes back to the command.
TEST_F(ForeverWindowTest, ATableThatCannotBeHadRefusesTheBoardAndNothingIsWritten) {
    // Refuses blocks of any size, so the table of used nets cannot be allocated.
    RecordBlockRefused = [](std::int64_t) { return true; };
    POINT_FILE_HEADER header;
    const WriterResult result = RunWriter(UniversalWriterOf(TesterForever), kName, Points(), header);
    EXPECT_EQ(result.code, Failed);
    EXPECT_EQ(result.notices, std::vector<TesterNotice>{ForeverNetTableRefused{}});
    EXPECT_FALSE(TesterFileExists(kName, "P1.FAT"));
    // The box is announced only after the writer has returned, so the writer has to manage without
    // one. ShowTesterNotices then turns the notice into this box.
    BoardFixture::ExpectBox("Memory Error\nNet Used Buffer", "Error");
    ShowTesterNotices(nullptr, result.notices);
}

}  // namespace
