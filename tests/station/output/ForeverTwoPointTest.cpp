// The Forever two-point table appended to an open Forever file and its report
// "Forever_Report.txt": definition files made by hand or the split groups of
// the records, a fixed clock and zone, boxes and the text editor answered by
// the script.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/ModalDriver.h"
#include "platform/script/Script.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/types/Clock.h"
#include "platform/system/locale/DateTimeSeparators.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/output/ForeverTwoPoint.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/FixedZone.h"
#include "tests/station/support/TesterFixture.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/TestStandIns.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr char kOutputFile[] = "C:\\OUT\\P.FAT";
constexpr char kDefinitionFile[] = "C:\\OUT\\TWO.UGO";
constexpr char kReport[] = "C:\\OUT\\Forever_Report.txt";
// The path and the name both hold a dot, so the expected name AB12.V2 shows that the cut is made
// at the last backslash and that the part after the dot is kept.
constexpr char kBoardCaption[] = "C:\\WinQrnX.qzl\\AB12.V2";
// Stands for what the caller has already put in the list. Run checks that it is still in front and
// takes it off the result.
constexpr char kCallersLine[] = "CALLER";
constexpr char kCallersSection[] = "CALLER\r\n";
constexpr char kCreated[] = "Create Date: 2023/11/14 22:13:20\r\n";   // TesterFixture::MadeAt in UTC
constexpr char kHeader[] =
    "= nod1 nod2 nod3 nod4 d1 node1X node1Y d2 node2X node2Y d3 node3X node3Y d4 node4X node4Y  block  min      max"
    "      aux1 aux2\r\n";
// The blanks at the end belong to the text and are compared with it.
constexpr char kSavedTo[] = "Error Data Message Save To :\n\nC:\\OUT\\Forever_Report.txt      ";
constexpr char kWarning[] = "Warning Message";
constexpr char kError[] = "Error Message";

// A record of a test: channel, net, split group, grid position and side.
struct Rec {
    std::int32_t channel;
    std::int32_t net;
    // Group 0 means the point is not split: it takes no part in the pairs made without a
    // definition file.
    std::int32_t group = 0;
    std::optional<float> x;   // none: the channel's own (x = channel, y = 2 * channel)
    // Counts only when x is given; otherwise the y of the channel is used.
    float y = 0;
    std::int32_t side = UniversalTest::SideDown;
};

// Keeps the order of the list, so a test can pass channels out of order and see whether the table
// sorts them.
std::vector<UNIV_TEST_RECORD> Records(const std::vector<Rec>& recs) {
    std::vector<UNIV_TEST_RECORD> records;
    for (const Rec& r : recs) {
        UNIV_TEST_RECORD record;
        record.Channel = r.channel;
        record.Net = r.net;
        record.BlockWord = r.group;
        record.UX = r.x ? *r.x : static_cast<float>(r.channel);
        record.UY = r.x ? r.y : static_cast<float>(2 * r.channel);
        record.X = 1000;   // the board position is not the node's
        record.Side = r.side;
        records.push_back(record);
    }
    return records;
}

// A row of four down nodes at their channels' own positions.
std::string Row(int a, int b, int c, int d) {
    // Expects numbers of one to five digits, as the padding is worked out as 5 minus the length.
    // Channel 10 gives 00010 in the front columns and "B 00010 00020" as its node.
    std::string row = "w";
    for (int n : {a, b, c, d}) row += " " + std::string(5 - std::to_string(n).size(), '0') + std::to_string(n);
    for (int n : {a, b, c, d}) {
        char node[32];
        std::snprintf(node, sizeof node, " B %05d %05d", n, 2 * n);
        row += node;
    }
    return row + " 00001 00000 00400 00000 00000\r\n";
}

struct Box {
    std::string text;
    std::string caption;
    unsigned icon;
};

class ForeverTwoPointTest : public BoardFixture::BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("BOARD1", BoardFixture::Board{});
        Form1->Show();
        window->Show();
        window->Caption = kBoardCaption;
        window->UnivOutputPath = kOutputFile;
        window->ForeverDefFileName = kDefinitionFile;
        Platform::CurrentManualClock()->SetWallTime(TesterFixture::MadeAt);
        if (!DirectoryExists(TesterFixture::SaveFolder)) ForceDirectories(TesterFixture::SaveFolder);
        OpenedFiles().clear();
        RegisterNotingStandIn("NotePAD.EXE", OpenedFiles());
    }

    void TearDown() override {
        // The separators are global. They are put back here for the test that changes them, even
        // when that test stops early.
        DateSeparator = '/';
        TimeSeparator = ':';
        EXPECT_TRUE(NoChildProcessLeft());
        BoardWindowTest::TearDown();
    }

    static void WriteDefinition(const std::string& text) {
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(Platform::WriteFileAtomically(kDefinitionFile, text));
    }

    // Runs the table on the records behind the caller's own section, which
    // shows no box, then shows its notice as the caller does; the appended
    // text, and the boxes shown (answered OK).
    std::string Run(const std::vector<Rec>& recs, std::vector<Box>& boxes, int expectedBoxes) {
        // The records must outlive the call below, which gets a bare pointer to them.
        const std::vector<UNIV_TEST_RECORD> records = Records(recs);
        const std::size_t opened = OpenedFiles().size();
        std::vector<AnsiString> lines = {kCallersLine};
        const auto notice = WriteForeverTwoPoint(ForeverTwoPointSettingsOf(*window), static_cast<int>(records.size()),
                                                 records.data(), &lines);
        EXPECT_EQ(OpenedFiles().size(), opened) << "the editor opens only with the notice";
        // The answers are queued after the table has been made, so a box shown during that step
        // would not find one.
        for (int i = 0; i < expectedBoxes; ++i)
            Script::expectMessageBox(IDOK, [&boxes](const Script::MessageBoxCall& call) {
                boxes.push_back({call.text.str(), call.caption.str(), call.icon});
            });
        // Showing the notice is what brings up the box and opens the editor. The report itself
        // does not depend on this step.
        if (notice) ShowForeverTwoPointNotice(*notice);
        Script::verifyAndReset();
        const std::string bytes = Text(lines);
        EXPECT_EQ(bytes.rfind(kCallersSection, 0), 0u);
        // Returns the appended part alone; an empty string means that not even the header line was
        // added.
        return bytes.substr(std::string(kCallersSection).size());
    }

    // The lines as the file holds them.
    static std::string Text(const std::vector<AnsiString>& lines) {
        std::string text;
        // The lines in the list carry no line end of their own, so it is added here as the file
        // would have it.
        for (const AnsiString& line : lines) text += line.str() + "\r\n";
        return text;
    }

    static std::optional<std::string> Report() {
        std::string bytes;
        // No report and an empty report are different results: a file that cannot be read gives no
        // value, an empty one gives an empty string.
        if (!Platform::ReadWholeFile(kReport, bytes)) return std::nullopt;
        return bytes;
    }
};

// Channels 10..60 on net 5, 70 and 80 on net 6, 12, 14, 16 and 34 on net 7.
const std::vector<Rec> kBoard = {{10, 5}, {20, 5}, {30, 5}, {40, 5}, {50, 5}, {60, 5},
                                 {70, 6}, {80, 6}, {12, 7}, {14, 7}, {16, 7}, {34, 7}};

// The report text also decides the rest of the case: when it is empty, no box and no editor are
// expected, otherwise one of each.
struct DefinitionCase {
    const char* what;
    std::string definition;
    bool allCombinations;
    std::string appended;
    std::string report;   // after the date line and "File Name =:  " line when `dated`
    bool dated;
};

// Rows join two pairs of the same net, by default the first pair with each later one. Three pairs
// give two rows, or three with every combination. A pair with an unknown channel or with one
// channel twice is reported and left out. If that leaves a net with one pair, the pair is reported
// as well and gives no row.
TEST_F(ForeverTwoPointTest, DefinitionFilesGiveTheirRowsAndReports) {
    const FixedZone utc("UTC0");
    const std::string named = std::string(kCreated) + "File Name =:  " + kDefinitionFile + "\r\n";
    // Channel 99 has no point, so its net reads as -1 and the pair is listed under two headings.
    // The net of 12 - 34 comes before that of 50 - 60 because 12 is the lower first channel, while
    // 50 - 60 stays ahead of 30 - 40 within its own net. "/ -12 - 34" is read as channels 12 and
    // 34. A line without a slash is skipped and not reported. In the long line, 9 characters and
    // 244 blanks fill a piece of 253, so "/ 30 - 40" starts the next piece.
    const std::vector<DefinitionCase> cases = {
        {"two pairs on one net", "/ 10 - 20\r\n/ 30 - 40\r\n", false, kHeader + Row(10, 20, 30, 40), "", false},
        {"three pairs: the first with each later", "/ 10 - 20\r\n/ 30 - 40\r\n/ 50 - 60\r\n", false,
         kHeader + Row(10, 20, 30, 40) + Row(10, 20, 50, 60), "", false},
        {"three pairs, every combination", "/ 10 - 20\r\n/ 30 - 40\r\n/ 50 - 60\r\n", true,
         kHeader + Row(10, 20, 30, 40) + Row(10, 20, 50, 60) + Row(30, 40, 50, 60), "", false},
        {"a channel no point has", "/ 10 - 99\r\n/ 30 - 40\r\n", false, "",
         "\r\nNot Found Point :\r\n/ 10 - 99   ( 99 )\r\n"
         "\r\nDifferent Net Point :\r\n/ 10 - 99   ( Net:=5,-1 )\r\n"
         "\r\nOne Pair Point on Net Only :\r\n/ 30 - 40   ( Net:=5 )\r\n",
         true},
        {"a channel twice in one pair", "/ 10 - 10\r\n/ 30 - 40\r\n/ 50 - 60\r\n", false,
         kHeader + Row(30, 40, 50, 60), "\r\nRepeat Point :\r\n/ 10 - 10   ( 10,10 )\r\n", true},
        {"two nets, rows by the first channel of their group", "/ 50 - 60\r\n/ 30 - 40\r\n/ 12 - 34\r\n/ 14 - 16\r\n",
         false, kHeader + Row(12, 34, 14, 16) + Row(50, 60, 30, 40), "", false},
        {"lines that are no pair, and a minus that is no sign",
         "  / 12 - 34 - 56 \r\n/ 12\r\nno slash 1 2\r\n/ -12 - 34\r\n/ 10 - 20\r\n/ 30 - 40\r\n", false,
         kHeader + Row(10, 20, 30, 40),
         "\r\nError Format Data :\r\n/ 12 - 34 - 56\r\n/ 12\r\n"
         "\r\nOne Pair Point on Net Only :\r\n/ -12 - 34   ( Net:=7 )\r\n",
         true},
        {"a long line reads as pieces of at most 253 characters",
         "/ 10 - 20" + std::string(244, ' ') + "/ 30 - 40\r\n", false, kHeader + Row(10, 20, 30, 40), "", false},
        {"only format errors are not dated", "/ 1 2 3\r\n/ 10 - 20\r\n/ 30 - 40\r\n", false,
         kHeader + Row(10, 20, 30, 40), "\r\nError Format Data :\r\n/ 1 2 3\r\n", false},
    };
    for (const DefinitionCase& c : cases) {
        SCOPED_TRACE(c.what);
        window->ForeverUseDefFile = true;
        // Set for each case, as the window is shared by them all and would keep the value of the
        // case before.
        window->ForeverGenAllPoint = c.allCombinations;
        WriteDefinition(c.definition);
        OpenedFiles().clear();
        std::vector<Box> boxes;
        EXPECT_EQ(Run(kBoard, boxes, c.report.empty() ? 0 : 1), c.appended);
        // Even without anything to report the file must exist: the empty string expected here does
        // not equal a missing report.
        EXPECT_EQ(Report(), (c.dated ? named : std::string()) + c.report);
        if (c.report.empty()) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_TRUE(OpenedFiles().empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, kSavedTo);
            EXPECT_EQ(boxes[0].caption, kWarning);
            EXPECT_EQ(boxes[0].icon, MB_ICONEXCLAMATION);
            EXPECT_EQ(OpenedFiles(), std::vector<std::string>{kReport});
        }
    }
}

struct SplitCase {
    const char* what;
    std::vector<Rec> records;
    std::string appended;
    std::string report;   // after the date and board name lines
};

// A group is sorted by channel and its neighbours are paired: 30, 20, 10 become 10 - 20 and 20 -
// 30. Channel 20 is then reported as repeated, yet both pairs still give rows, unlike a pair that
// names one channel twice. Channel 60 has group 0 and stays out.
TEST_F(ForeverTwoPointTest, WithoutADefinitionFileTheSplitGroupsArePairedInChannelOrder) {
    const FixedZone utc("UTC0");
    window->ForeverUseDefFile = false;
    const std::string named = std::string(kCreated) + "Board Name =: AB12.V2\r\n";
    // In the second case channel -1 sorts before 12, so the pair reads -1 - 12. It is reported and
    // dropped, and the pairs of groups 1 and 2 still make their row.
    const std::vector<SplitCase> cases = {
        {"a group of three: first with second, second with third",
         {{30, 5, 1}, {20, 5, 1}, {10, 5, 1}, {40, 5, 2}, {50, 5, 2}, {60, 5}},
         kHeader + Row(10, 20, 20, 30) + Row(10, 20, 40, 50),
         "\r\nRepeat Point :\r\n/ 10 - 20   ( 20 )\r\n/ 20 - 30   ( 20 )\r\n"},
        {"a split point without a channel is never found",
         {{10, 5, 1}, {20, 5, 1}, {12, 5, 3}, {-1, 5, 3}, {30, 5, 2}, {40, 5, 2}},
         kHeader + Row(10, 20, 30, 40), "\r\nNot Found Point :\r\n/ -1 - 12   ( -1 )\r\n"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        OpenedFiles().clear();
        std::vector<Box> boxes;
        // Both cases have something to report, so one box is expected each time.
        EXPECT_EQ(Run(c.records, boxes, 1), c.appended);
        EXPECT_EQ(Report(), named + c.report);
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(OpenedFiles(), std::vector<std::string>{kReport});
    }
}

// Positions are rounded and padded to five characters: 123.5 gives 00124 and -12.4 gives -0012.
// The width is not a limit, as 99999.6 gives 100000, and -0.4 keeps its sign as -0000. Side 3
// prints B like SideDown, and side 4 prints T like SideUp.
TEST_F(ForeverTwoPointTest, NodesPrintRoundedPositionsAndTheirSideLetter) {
    window->ForeverUseDefFile = true;
    WriteDefinition("/ 10 - 20\r\n/ 30 - 40\r\n");
    std::vector<Box> boxes;
    const std::string appended =
        Run({{10, 5, 0, 123.5f, -12.4f, UniversalTest::SideDown},
             {20, 5, 0, 0.4f, 99999.6f, UniversalTest::SideUp},
             {30, 5, 0, -0.4f, 7, 3},
             {40, 5, 0, 1, 2, 4}},
            boxes, 0);
    EXPECT_EQ(appended, std::string(kHeader) +
                            "w 00010 00020 00030 00040 B 00124 -0012 T 00000 100000 B -0000 00007 T 00001 00002"
                            " 00001 00000 00400 00000 00000\r\n");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ForeverTwoPointTest, TheBoardNameIsTheActiveBoardWindowsCaptionAfterItsLastBackslash) {
    const FixedZone utc("UTC0");
    window->ForeverUseDefFile = false;
    // A single pair on its net is always reported, and the name line can only be seen in a report.
    const std::vector<Rec> alone = {{10, 5, 1}, {20, 5, 1}};
    const auto nameLine = [&]() {
        std::vector<Box> boxes;
        Run(alone, boxes, 1);
        const std::string report = Report().value_or("");
        // The date line has a fixed length under the fixed clock, so the name line starts right
        // after it and runs to the next line end.
        const std::size_t from = std::string(kCreated).size();
        return report.substr(from, report.find("\r\n", from) - from);
    };
    window->Caption = kBoardCaption;
    EXPECT_EQ(nameLine(), "Board Name =: AB12.V2");
    window->Caption = "PLAIN";
    EXPECT_EQ(nameLine(), "Board Name =: PLAIN");
    // A form that is no board window. Its caption has a backslash too, so the empty name shows
    // that the kind of the active window counts and not just its caption.
    auto* other = new TForm(Form1);
    other->FormStyle = fsMDIChild;
    other->Caption = "C:\\NOT\\A.BOARD";
    other->Show();
    // The last check means something only if the new form really is the active one.
    ASSERT_EQ(Form1->ActiveMDIChild.get(), other);
    EXPECT_EQ(nameLine(), "Board Name =: ");
    delete other;
}

TEST_F(ForeverTwoPointTest, TheDateTakesTheSystemsSeparators) {
    const FixedZone utc("UTC0");
    window->ForeverUseDefFile = false;
    DateSeparator = '-';
    TimeSeparator = '.';
    std::vector<Box> boxes;
    Run({{10, 5, 1}, {20, 5, 1}}, boxes, 1);
    // The date line is 34 characters long: 13 for "Create Date: ", 19 for the date and time, and 2
    // for the line end.
    EXPECT_EQ(Report().value_or("").substr(0, 34), "Create Date: 2023-11-14 22.13.20\r\n");
}

// These failures end before the report is begun, so there is no file at all, where a successful
// run leaves at least an empty one.
TEST_F(ForeverTwoPointTest, FailuresAppendNothingAndWriteNoReport) {
    struct Failure {
        const char* what;
        bool useFile;
        std::optional<std::string> definition;   // none: the file is missing
        std::vector<Rec> records;
        std::vector<Box> boxes;
    };
    // The second case has one valid pair, which is too few for a row, and ends in a box instead of
    // a report. The last case uses kBoard, whose records all have group 0.
    const std::vector<Failure> failures = {
        {"a missing definition file is silent", true, std::nullopt, kBoard, {}},
        {"a definition file of one line", true, "/ 10 - 20\r\nno pair here\r\n", kBoard,
         {{std::string("Data Format Error\n\n") + kDefinitionFile, kError, MB_ICONERROR}}},
        {"no split tested point", false, std::nullopt, kBoard,
         {{"Not have Split Tested Point ...    ", kWarning, MB_ICONEXCLAMATION}}},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        // Both files are removed so that neither a report nor a definition of an earlier case can
        // answer for this one.
        DeleteFile(kReport);
        DeleteFile(kDefinitionFile);
        if (f.definition) WriteDefinition(*f.definition);
        window->ForeverUseDefFile = f.useFile;
        std::vector<Box> boxes;
        EXPECT_EQ(Run(f.records, boxes, static_cast<int>(f.boxes.size())), "");
        ASSERT_EQ(boxes.size(), f.boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].text, f.boxes[i].text);
            EXPECT_EQ(boxes[i].caption, f.boxes[i].caption);
            EXPECT_EQ(boxes[i].icon, f.boxes[i].icon);
        }
        EXPECT_FALSE(Report());
        EXPECT_TRUE(OpenedFiles().empty());
    }
}

// The two records would give a report if they were read, so the missing notice, text and report
// show that each of the three calls returns before doing any work.
TEST_F(ForeverTwoPointTest, NoWriterNoRecordsOrNoCountDoNothing) {
    window->ForeverUseDefFile = false;
    const ForeverTwoPointSettings settings = ForeverTwoPointSettingsOf(*window);
    const std::vector<UNIV_TEST_RECORD> records = Records({{10, 5, 1}, {20, 5, 1}});
    std::vector<AnsiString> lines;
    EXPECT_FALSE(WriteForeverTwoPoint(settings, 2, records.data(), nullptr));
    EXPECT_FALSE(WriteForeverTwoPoint(settings, 2, nullptr, &lines));
    EXPECT_FALSE(WriteForeverTwoPoint(settings, 0, records.data(), &lines));
    EXPECT_EQ(Text(lines), "");
    EXPECT_FALSE(Report());
}

}  // namespace
