// The TRI board view: the five files of a fixture board byte for byte against
// the files worked out by hand, then each file's rules in a table of cases,
// the side markers from the main window's checked layers, the checks before
// anything is written and the files that cannot be written.
#include "station/output/TriBoardView.h"
#include "tests/platform/CodePageScope.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/FixedZone.h"
#include "tests/station/support/PointRecord.h"
#include "tests/station/support/TesterFixture.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/CheckListBox.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/TextFiles.h"
#include "station/shell/Form1.h"
#include "station/common/MessageRows.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;
using BoardFixture::BoardFolder;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::NewBoardFolder;
using BoardFixture::PointRecord;
namespace fs = std::filesystem;

// Thu Dec 03 20:15:01 2026 in the zone UTC.
constexpr std::time_t kMadeAt = 1796328901;
// The line feed belongs to the stamp: TriTimeStamp returns it and the writers are handed it.
constexpr char kStamp[] = "Thu Dec 03 20:15:01 2026\n";
// In the order in which the report lists them. Eleven characters hold the longest name,
// FORMAT.ASC, and its terminating zero.
constexpr char kFiles[][11] = {"FORMAT.ASC", "NAILS.ASC", "NETS.ASC", "PINS.ASC", "PARTS.ASC"};

// Letter in the high byte, number in the low one: B and 3 give 66 * 256 + 3 = 16899. The number
// must stay within 0 to 255, or it would run into the letter.
constexpr std::int32_t Grid(int letter, int number) { return (letter << 8) | number; }

// The part pins the expected files were worked out for, in array order:
// U1 with pins at X 0, 2000 and 4000 and one called U1.3; VIA1-1, TP3 and
// TP4-1 that list no pin; C7 split over two runs around R5, whose grid
// letters are 0; C7-2 on net 0; a 31-character parts ID; a part name in code
// page 932; and "A", which has no pin name and is too short for a net.
std::vector<POINT_DATA> FixtureParts() {
    return {
        PointRecord({.id = "U1-1", .y = -500, .chnb = 1, .net = 1, .grid = Grid('B', 3)}),
        PointRecord({.id = "U1-2", .x = 2000, .y = -500, .chnb = 2, .net = 2, .grid = Grid('B', 4)}),
        PointRecord({.id = "U1.3", .x = 4000, .y = -300, .chnb = -1, .net = 3, .grid = Grid('C', 4)}),
        PointRecord({.id = "VIA1-1", .x = 100, .y = 100, .chnb = 3, .net = 1}),
        PointRecord({.id = "TP3", .x = 150, .y = 100, .chnb = 4, .net = 2, .side = 1}),
        PointRecord({.id = "TP4-1", .x = 160, .y = 100, .chnb = 12, .net = 2}),
        PointRecord({.id = "C7-1", .x = 500, .y = 250, .chnb = 5, .net = 1, .side = 1, .grid = Grid('A', 1)}),
        PointRecord({.id = "R5-1", .x = 1000, .y = 1250, .chnb = 6, .net = 2, .side = 1, .grid = Grid(0, 5)}),
        PointRecord({.id = "R5-2", .x = 1100, .y = 1250, .chnb = 11, .net = 1, .side = 1, .grid = Grid(0, 7)}),
        PointRecord({.id = "C7-2", .x = 700, .y = 250, .chnb = 7, .side = 1, .grid = Grid('A', 2)}),
        PointRecord({.id = "CONNECTOR_ABCDEFGHIJKLMNOPQRS-9", .x = -250, .y = 3000, .chnb = 8, .net = 4,
                     .grid = Grid('Z', 255)}),
        PointRecord({.id = "\x83\x65\x83\x58.2", .x = 1500, .y = 750, .chnb = 9, .net = 4, .side = 1,
                     .grid = Grid('D', 7)}),
        PointRecord({.id = "A", .x = 10, .y = 10, .chnb = 10, .net = 3}),
    };
}

// The APS points: parts IDs "", r5-2, pin7, VIA9 and "==="; a grid letter
// below 32; channel -1; contents in code page 932; sides 0, 1 and 2.
std::vector<POINT_DATA> FixtureAps() {
    return {
        PointRecord({.contents = "10K", .x = 100, .y = 200, .chnb = 1, .net = 1, .shape = 2, .grid = Grid('A', 1)}),
        PointRecord({.id = "r5-2", .x = -50, .y = 300, .chnb = 2, .net = 2, .side = 1, .shape = 0x202,
                     .grid = Grid(7, 3)}),
        PointRecord({.id = "pin7", .contents = "\x92\xEF\x8D\x52", .x = 1234, .y = -20, .chnb = -1, .net = 3,
                     .shape = 1}),
        PointRecord({.id = "VIA9", .chnb = 4, .net = -1, .side = 2, .shape = 2, .grid = Grid('B', 12)}),
        PointRecord({.id = "===", .contents = "X", .x = 10, .y = 10, .chnb = 12, .net = 5, .side = 1, .shape = 2}),
    };
}

// Blank lines are kept as empty strings, but the line end of the last line adds none, so a file's
// line count can be compared exactly.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        // getline stops at the line feed and leaves the carriage return of the file's line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Replaces the rows of the main window's list. They outlast the call, so the old ones are cleared
// first and each case starts from its own rows alone.
void CheckLayers(const std::vector<std::pair<const char*, bool>>& rows) {
    TCheckListBox* list = Form1->CheckListBox1;
    list->Items->Clear();
    for (const auto& [text, checked] : rows) {
        list->Items->Add(text);
        // The row just added is the last one, so its index is the count less one.
        list->Checked[list->Items->Count - 1] = checked;
    }
}

class TriBoardViewTest : public BoardWindowTest {
protected:
    // The clock is set by hand so that the stamp in the files is kStamp. With the top signal layer
    // checked first, side 0 is marked (T) unless a test checks other rows.
    void SetUp() override {
        BoardWindowTest::SetUp();
        Platform::CurrentManualClock()->SetWallTime(kMadeAt);
        board = NewBoardFolder("TRIBOARD");
        CheckLayers({{"TOP  ---  SIGTOP", true}, {"BOTTOM  ---  SIGBOT", true}});
    }
    // The view folder is made writable again first, in case a test stopped while it was read-only;
    // otherwise its files could not be removed.
    void TearDown() override {
        ::chmod((board.native + "/TR518").c_str(), 0755);
        BoardWindowTest::TearDown();
        fs::remove_all(board.native);
    }

    AnsiString ViewPath(const char* file) const { return board.windows + "\\TR518\\" + file; }
    std::string Written(const char* file) const {
        std::string bytes;
        Platform::ReadWholeFile(ViewPath(file), bytes);
        return bytes;
    }
    bool Exists(const char* file) const { return fs::exists(board.native + "/TR518/" + file); }
    // Returns the number of files written. Both lists are passed with their own sizes; cases with
    // other counts or no arrays call WriteTriBoardView directly.
    int Run(const std::vector<POINT_DATA>& parts, const std::vector<POINT_DATA>& aps, const AnsiString& folder) {
        return WriteTriBoardView(folder, static_cast<int>(parts.size()), parts.data(), static_cast<int>(aps.size()),
                                 aps.data());
    }
    // The report box that lists these files of the view folder.
    void ExpectReport(const std::vector<const char*>& files) {
        // Each path ends in a line feed, the last one too. An empty list leaves the heading alone,
        // the box expected when no file could be written.
        AnsiString report = "Output File\n";
        for (const char* file : files) report += ViewPath(file) + "\n";
        ExpectBox(report, TriBoardViewCaption);
    }
    void ExpectFileErrorBox(const char* file) {
        // Copied into the check, which runs only when the box comes up, after this function has
        // returned.
        const AnsiString path = ViewPath(file);
        Script::expectMessageBox(IDOK, [path](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, MessageText(MessageRow::FileOpenError) + "\n" + path);
            EXPECT_EQ(call.caption, MessageText(MessageRow::ErrorCaption));
            EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONERROR));
        });
    }

    // One file written by its writer alone into the view folder; its lines.
    template <class Writer>
    std::vector<std::string> LinesOf(const char* file, Writer write) {
        TriBoardViewFilePath(0, board.windows);
        // Without this a writer that writes nothing would seem to have written the file of the
        // case before.
        fs::remove(board.native + "/TR518/" + file);
        write(ViewPath(file));
        return Lines(Written(file));
    }

    // A member, so the zone is fixed before SetUp runs and until the fixture is gone.
    FixedZone utc {"UTC0"};
    BoardFolder board;
};

TEST_F(TriBoardViewTest, TheFiveFilesMatchTheFilesWorkedOutByHand) {
    const CodePageScope japanese(932);
    ExpectReport({"FORMAT.ASC", "NAILS.ASC", "NETS.ASC", "PINS.ASC", "PARTS.ASC"});
    EXPECT_EQ(Run(FixtureParts(), FixtureAps(), board.windows), 5);
    for (const char* file : kFiles)
        EXPECT_EQ(Written(file), TesterFixture::ExpectedFile(std::string("TRI-") + file)) << file;
}

TEST_F(TriBoardViewTest, ATrailingBackslashOfTheFolderIsLeftOut) {
    ExpectReport({"FORMAT.ASC", "NAILS.ASC", "NETS.ASC", "PINS.ASC", "PARTS.ASC"});
    // The report lists the same paths as without the backslash, so none is doubled.
    EXPECT_EQ(Run(FixtureParts(), FixtureAps(), board.windows + "\\"), 5);
    for (const char* file : kFiles) EXPECT_TRUE(Exists(file)) << file;
}

TEST(TriTimeStamp, TheDayHasTwoDigitsAndTheNamesAreEnglish) {
    const FixedZone utc("UTC0");
    EXPECT_EQ(TriTimeStamp(kMadeAt), kStamp);
    // Ten days on, the 3rd becomes the 13th and Thursday becomes Sunday. The 1st below is written
    // 01, where the C library's asctime would put a blank before a single digit.
    EXPECT_EQ(TriTimeStamp(kMadeAt + 10 * 86400), "Sun Dec 13 20:15:01 2026\n");
    EXPECT_EQ(TriTimeStamp(0), "Thu Jan 01 00:00:00 1970\n");
}

TEST_F(TriBoardViewTest, TheOutlineLies200MilsAroundThePins) {
    const std::vector<POINT_DATA> parts = {PointRecord({.id = "R1-1", .x = -1000, .y = -20, .chnb = 1, .net = 1}),
                                           PointRecord({.id = "R1-2", .x = 500, .y = 2300, .chnb = 2, .net = 1})};
    // Positions in mils become inches, with 0.2 added on each side: -1000 gives -1.0 - 0.2 = -1.2
    // and 2300 gives 2.3 + 0.2 = 2.5.
    const TriExtents e = PartsPinExtents(2, parts.data());
    EXPECT_DOUBLE_EQ(e.x0, -1.2);
    EXPECT_DOUBLE_EQ(e.y0, -0.22);
    EXPECT_DOUBLE_EQ(e.x1, 0.7);
    EXPECT_DOUBLE_EQ(e.y1, 2.5);
    const auto lines = LinesOf("FORMAT.ASC", [&](const AnsiString& path) {
        return WriteTriFormatFile(path, 2, parts.data(), kStamp);
    });
    // Keeps the index 2 and the step back of five lines inside the list.
    ASSERT_GE(lines.size(), 8u);
    // Four corners counter-clockwise from the lower left, and the first one again to close the
    // outline. The user datum is that same first corner.
    const std::vector<std::string> corners(lines.end() - 5, lines.end());
    EXPECT_EQ(lines[2], "  User Datum  X  -1.200,  Y  -0.220,  Rotation   0.0");
    EXPECT_EQ(corners, (std::vector<std::string>{
                           "     -1.200         -0.220          0.000", "      0.700         -0.220          0.000",
                           "      0.700          2.500          0.000", "     -1.200          2.500          0.000",
                           "     -1.200         -0.220          0.000"}));
}

TEST_F(TriBoardViewTest, EachNailNamesItsPin) {
    const CodePageScope japanese(932);
    struct Case {
        const char* what;
        POINT_DATA point;
        bool swapped;
        const char* line;
    };
    // The last column depends on the parts ID: none gives VIA, one that splits into part and pin
    // gets PIN before it, and the rest, such as pin7, Via9 or ===, stand alone. Grid letters below
    // 32 are left blank, so 31 with 9 shows only 9. Shape 0x202 is printed whole, as 514. Sides 0
    // and 2 take the first marker, so an exchange turns (T) into (B) for side 0.
    const Case cases[] = {
        {"no parts ID",
         PointRecord({.contents = "10K", .x = 100, .y = 200, .chnb = 1, .net = 1, .shape = 2, .grid = Grid('A', 1)}),
         false, "$1         0.100     0.200   2   A1  (T)  #1     10K          VIA                 "},
        {"a pin of a part",
         PointRecord({.id = "r5-2", .x = -50, .y = 300, .chnb = 2, .net = 2, .side = 1, .grid = Grid('B', 3)}), false,
         "$2        -0.050     0.300   0   B3  (B)  #2                  PIN r5-2            "},
        {"a pin name", PointRecord({.id = "pin7", .chnb = 3, .net = 3}), false,
         "$3         0.000     0.000   0    0  (T)  #3                  pin7                "},
        {"a via, any case", PointRecord({.id = "Via9", .chnb = 4, .net = 4}), false,
         "$4         0.000     0.000   0    0  (T)  #4                  Via9                "},
        {"no name", PointRecord({.id = "===", .chnb = 5, .net = 5}), false,
         "$5         0.000     0.000   0    0  (T)  #5                  ===                 "},
        {"a grid letter below 32", PointRecord({.id = "U1-1", .chnb = 6, .net = 6, .grid = Grid(31, 9)}), false,
         "$6         0.000     0.000   0    9  (T)  #6                  PIN U1-1            "},
        {"channel -1 and net -1", PointRecord({.id = "U1-1", .chnb = -1, .net = -1, .grid = Grid(' ', 1)}), false,
         "$-1        0.000     0.000   0    1  (T)  #-1                 PIN U1-1            "},
        {"contents in code page 932", PointRecord({.id = "U1-1", .contents = "\x92\xEF\x8D\x52", .chnb = 7, .net = 7}),
         false, "$7         0.000     0.000   0    0  (T)  #7     \x92\xEF\x8D\x52         PIN U1-1            "},
        {"the power flag in the shape", PointRecord({.id = "U1-1", .chnb = 8, .net = 8, .shape = 0x202}), false,
         "$8         0.000     0.000 514    0  (T)  #8                  PIN U1-1            "},
        {"side 2 takes the first marker", PointRecord({.id = "U1-1", .chnb = 9, .net = 9, .side = 2}), false,
         "$9         0.000     0.000   0    0  (T)  #9                  PIN U1-1            "},
        {"markers exchanged", PointRecord({.id = "U1-1", .chnb = 10, .net = 10}), true,
         "$10        0.000     0.000   0    0  (B)  #10                 PIN U1-1            "},
    };
    for (const Case& c : cases) {
        TriSideMarkers markers;
        if (c.swapped) std::swap(markers.marker[0], markers.marker[1]);
        // The point before it, of channel 40, shows that the title takes its channel from the last
        // nail and not from the first.
        const std::vector<POINT_DATA> aps = {PointRecord({.chnb = 40}), c.point};
        const auto lines = LinesOf("NAILS.ASC", [&](const AnsiString& path) {
            return WriteTriNailsFile(path, 2, aps.data(), markers, kStamp);
        });
        // Six head lines and two nails, so index 7 is the case's own.
        ASSERT_EQ(lines.size(), 8u) << c.what;
        // The second line counts the nails and ends with the last one's channel.
        EXPECT_EQ(lines[0], "     Test Fixture Nails  2/" + std::to_string(c.point.Chnb) +
                                "         Selected Drills Thu Dec 03 20:15:01 2026")
            << c.what;
        EXPECT_EQ(lines[7], c.line) << c.what;
    }
}

// The net lines of NETS.ASC ("1P 2S"), or "no file".
std::string NetMarks(const std::vector<std::string>& lines) {
    std::string marks;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] != '#') continue;
        // From "#3   (P)" this takes the 3 between # and the first blank and the letter after the
        // bracket, giving 3P.
        const std::size_t blank = line.find(' ');
        marks += (marks.empty() ? "" : " ") + line.substr(1, blank - 1) + line[line.find('(') + 1];
    }
    return marks;
}

// `pins` pins of the net, named after it.
void AddNet(std::vector<POINT_DATA>& parts, int net, int pins) {
    // N5-1 splits into part and pin, so each pin is listed and counts for its net; channels start
    // again at 1 for each net.
    for (int i = 1; i <= pins; ++i)
        parts.push_back(
            PointRecord({.id = "N" + std::to_string(net) + "-" + std::to_string(i), .chnb = i, .net = net}));
}

TEST_F(TriBoardViewTest, ThePowerNetsAreTheLargestUnlessFourAveragesReachTheNext) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> nets;   // net, pins
        int uncounted;                            // pins of net 1 that the listing leaves out
        const char* marks;
    };
    // Counts 8, 6, 5 and 4, then 16 nets of one pin: 39 pins on 20 nets give
    // an average of 1, and four times it reaches the fourth count.
    std::vector<std::pair<int, int>> reachingBoth = {{1, 8}, {2, 6}, {3, 5}, {4, 4}};
    std::string bothMarks = "1P 2P 3P 4P";
    for (int net = 5; net <= 20; ++net) {
        reachingBoth.push_back({net, 1});
        bothMarks += " " + std::to_string(net) + "S";
    }
    // 8, 6, 4 and 3 with 14 single nets: 35 pins on 18 nets, four times the
    // average is 4, reached by the third count but not by the fourth.
    std::vector<std::pair<int, int>> reachingThird = {{1, 8}, {2, 6}, {3, 4}, {4, 3}};
    std::string thirdMarks = "1P 2P 3P 4S";
    for (int net = 5; net <= 18; ++net) {
        reachingThird.push_back({net, 1});
        thirdMarks += " " + std::to_string(net) + "S";
    }
    // For the nets of reachingBoth with four pins more: 43 pins on 20 nets average 2, and 8 is
    // above the third count of 5, so only the two largest stay power nets.
    std::string viaMarks = "1P 2P 3S 4S";
    for (int net = 5; net <= 20; ++net) viaMarks += " " + std::to_string(net) + "S";
    // The two largest counts are power nets, and the third and fourth join when they reach four
    // times the average of pins per net. The average is cut to a whole number: 39 / 20 counts as
    // 1, whereas 1.95 * 4 would be above the fourth count. Equal counts go together, so net 5 is P
    // though its 2 pins are below 4 * 2. The marks are pointers into the strings above, which must
    // not change any more.
    const std::vector<Case> cases = {
        {"equal counts", {{1, 2}, {2, 2}, {5, 2}}, 0, "1P 2P 5P"},
        {"four averages above the third count", {{1, 8}, {2, 6}, {3, 4}, {4, 3}}, 0, "1P 2P 3S 4S"},
        {"four averages reach the third count", reachingThird, 0, thirdMarks.c_str()},
        {"four averages reach the third and fourth counts", reachingBoth, 0, bothMarks.c_str()},
        // Four pins the listing leaves out raise the average to 2.
        {"every part pin counts in the average", reachingBoth, 4, viaMarks.c_str()},
        {"one listed net", {{7, 1}}, 0, "7P"},
    };
    for (const Case& c : cases) {
        std::vector<POINT_DATA> parts;
        for (const auto& [net, pins] : c.nets) AddNet(parts, net, pins);
        // These are on net 1 but are vias, so they raise the average and leave the net's own count
        // at 8.
        for (int i = 0; i < c.uncounted; ++i)
            parts.push_back(PointRecord({.id = "VIA" + std::to_string(i) + "-1", .net = 1}));
        const auto lines = LinesOf("NETS.ASC", [&](const AnsiString& path) {
            return WriteTriNetsFile(path, static_cast<int>(parts.size()), parts.data(), kStamp);
        });
        EXPECT_EQ(NetMarks(lines), c.marks) << c.what;
    }
}

TEST_F(TriBoardViewTest, TheNetListingCountsOnlyPinsOfPartsOnANet) {
    // Net 3 keeps U1-1, R2 and via2-1. Left out are VIA1-1 with its capitals, the two names with
    // TP in them, and R, which is a single character; U1-2 on net 0 and U1-3 on net -2 fall out by
    // their net. R2 shows that no pin name is needed here.
    const std::vector<POINT_DATA> parts = {
        PointRecord({.id = "U1-1", .chnb = 1, .net = 3}),   PointRecord({.id = "VIA1-1", .chnb = 2, .net = 3}),
        PointRecord({.id = "TP2", .chnb = 3, .net = 3}),    PointRecord({.id = "XTP-1", .chnb = 4, .net = 3}),
        PointRecord({.id = "R", .chnb = 5, .net = 3}),      PointRecord({.id = "U1-2", .chnb = 6}),
        PointRecord({.id = "U1-3", .chnb = 7, .net = -2}),  PointRecord({.id = "R2", .chnb = 8, .net = 3}),
        PointRecord({.id = "via2-1", .chnb = 9, .net = 3}),
    };
    const auto lines = LinesOf("NETS.ASC", [&](const AnsiString& path) {
        return WriteTriNetsFile(path, static_cast<int>(parts.size()), parts.data(), kStamp);
    });
    // The title counts nets, not pins: three pins on net 3 give 1. A blank line follows the net.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "    Net Listing                1   Nets         Thu Dec 03 20:15:01 2026", "", "#3   (P)  ",
                         "U1-1", "R2", "via2-1", ""}));
}

TEST_F(TriBoardViewTest, PinsWithoutANetAboveZeroWriteNoNetListing) {
    const std::vector<POINT_DATA> parts = {PointRecord({.id = "U1-1", .chnb = 1}),
                                           PointRecord({.id = "U1-2", .chnb = 2, .net = -1})};
    const AnsiString path = TriBoardViewFilePath(2, board.windows);
    // Having nothing to list is an outcome apart from a failed write, so no error box is expected
    // for it below.
    EXPECT_EQ(WriteTriNetsFile(path, 2, parts.data(), kStamp), TriFileOutcome::NothingToWrite);
    EXPECT_FALSE(Exists("NETS.ASC"));

    // Neither listed nor counted.
    const std::vector<POINT_DATA> aps = FixtureAps();
    ExpectReport({"FORMAT.ASC", "NAILS.ASC", "PINS.ASC", "PARTS.ASC"});
    EXPECT_EQ(Run(parts, aps, board.windows), 4);
    EXPECT_FALSE(Exists("NETS.ASC"));
}

// The part lines of PARTS.ASC after the pins were listed.
std::vector<std::string> PartLines(const std::vector<std::string>& lines) {
    // Skips the six head lines; the caller must first check that there are six.
    return std::vector<std::string>(lines.begin() + 6, lines.end());
}

TEST_F(TriBoardViewTest, EachPartTakesTheAveragesOfItsPins) {
    // Twenty pins: letters 11 B and 9 A average 65.55, rounded down to A;
    // numbers 12 of 2 and 8 of 1 average 1.6, rounded up to 2.
    std::vector<POINT_DATA> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(PointRecord({.id = "G1-" + std::to_string(i + 1), .chnb = i, .net = 1,
                                      .grid = Grid(i < 11 ? 'B' : 'A', i < 12 ? 2 : 1)}));
    // The other way round: letters average 65.6, numbers 1.55.
    std::vector<POINT_DATA> twentyMore;
    // 12 * 66 + 8 * 65 is 1312, over 20 gives 65.6 and so B; 11 * 2 + 9 * 1 is 31, over 20 gives
    // 1.55 and so 1. With the list above this puts the turn to the next number above 0.55 and not
    // above 0.6.
    for (int i = 0; i < 20; ++i)
        twentyMore.push_back(
            PointRecord({.id = "G2-" + std::to_string(i + 1), .chnb = i, .net = 1, .side = 1,
                         .grid = Grid(i < 12 ? 'B' : 'A', i < 11 ? 2 : 1)}));
    struct Case {
        const char* what;
        std::vector<POINT_DATA> pins;
        std::vector<std::string> parts;
    };
    // The position is no plain mean: each pin is averaged with what the pins before it gave. For
    // U1 in X, 0 and 2000 give 1000, then 1000 and 4000 give 2500; in Y, 0, 1000 and 0 give 500
    // and then 250. The grid is a mean over the pins, letters 199 / 3 = 66.3 for B and numbers 11
    // / 3 = 3.7 for 4. A letter of 0 leaves the whole grid place blank. C1 gets two lines, as R1
    // comes between its pins.
    const std::vector<Case> cases = {
        {"three pins in a row",
         {PointRecord({.id = "U1-1", .chnb = 1, .net = 1, .grid = Grid('B', 3)}),
          PointRecord({.id = "U1-2", .x = 2000, .y = 1000, .chnb = 2, .net = 1, .grid = Grid('B', 4)}),
          PointRecord({.id = "U1.3", .x = 4000, .chnb = 3, .net = 1, .grid = Grid('C', 4)})},
         {"U1         2.500    0.250   0.0    B4   (T)        ' ',        ' '"}},
        {"fraction 0.55 down, 0.6 up", twenty, {"G1         0.000    0.000   0.0    A2   (T)        ' ',        ' '"}},
        {"fraction 0.6 up, 0.55 down", twentyMore,
         {"G2         0.000    0.000   0.0    B1   (B)        ' ',        ' '"}},
        {"a grid letter 0",
         {PointRecord({.id = "J2-1", .chnb = 1, .net = 1, .grid = Grid(0, 5)}),
          PointRecord({.id = "J2-2", .chnb = 2, .net = 1, .grid = Grid(0, 5)})},
         {"J2         0.000    0.000   0.0         (T)        ' ',        ' '"}},
        {"a part split over two runs",
         {PointRecord({.id = "C1-1", .x = 100, .chnb = 1, .net = 1}), PointRecord({.id = "R1-1", .chnb = 2, .net = 1}),
          PointRecord({.id = "C1-2", .x = 300, .chnb = 3, .net = 1})},
         {"C1         0.100    0.000   0.0         (T)        ' ',        ' '",
          "R1         0.000    0.000   0.0         (T)        ' ',        ' '",
          "C1         0.300    0.000   0.0         (T)        ' ',        ' '"}},
        {"vias, test points and names without a pin",
         {PointRecord({.id = "VIA1-1", .chnb = 1, .net = 1}), PointRecord({.id = "TP3", .chnb = 2, .net = 1}),
          PointRecord({.id = "XTP4-1", .chnb = 3, .net = 1}), PointRecord({.id = "Q5-", .chnb = 4, .net = 1}),
          PointRecord({.id = ".5", .chnb = 5, .net = 1}), PointRecord({.id = "Q6", .chnb = 6, .net = 1}),
          PointRecord({.id = "R1-1", .chnb = 7, .net = 1})},
         {"R1         0.000    0.000   0.0         (T)        ' ',        ' '"}},
    };
    for (const Case& c : cases) {
        // A part takes at least one pin, so room for one part per pin is enough.
        TriPartsTable table = ReserveTriPartsTable(static_cast<int>(c.pins.size()));
        const TriSideMarkers markers;
        // Run first for the table it fills, so its lines are not looked at here. The parts writer
        // is given no points, just this table.
        LinesOf("PINS.ASC", [&](const AnsiString& path) {
            return WriteTriPinsFile(path, static_cast<int>(c.pins.size()), c.pins.data(), markers, kStamp, table);
        });
        const auto lines = LinesOf("PARTS.ASC", [&](const AnsiString& path) {
            return WriteTriPartsFile(path, table, markers, kStamp);
        });
        ASSERT_GE(lines.size(), 6u) << c.what;
        EXPECT_EQ(lines[0], "              Parts List 0/" + std::to_string(c.parts.size()) +
                                "   Selected Parts,       Thu Dec 03 20:15:01 2026")
            << c.what;
        EXPECT_EQ(PartLines(lines), c.parts) << c.what;
        // A grid letter of 0 must not reach the file as a zero byte.
        EXPECT_EQ(Written("PARTS.ASC").find('\0'), std::string::npos) << c.what;
    }
}

TEST_F(TriBoardViewTest, PinsAreListedUnderTheirPartsAndNumberedFromOne) {
    // Only U1.3 and U1-4 are pins of parts, so the numbering starts at the third point. Both stand
    // under one heading although one has a dot and the other a dash, and the heading takes the
    // side of the first of them, (T), while the second line shows side 1.
    const std::vector<POINT_DATA> pins = {PointRecord({.id = "VIA1-1", .chnb = 1, .net = 1}),
                                          PointRecord({.id = "TP3", .chnb = 2, .net = 1}),
                                          PointRecord({.id = "U1.3", .x = 1000, .chnb = 3, .net = 4}),
                                          PointRecord({.id = "U1-4", .y = -1000, .chnb = 4, .net = 5, .side = 1}),
                                          PointRecord({.id = "R", .chnb = 5, .net = 1})};
    TriPartsTable table = ReserveTriPartsTable(5);
    const auto lines = LinesOf("PINS.ASC", [&](const AnsiString& path) {
        return WriteTriPinsFile(path, 5, pins.data(), TriSideMarkers{}, kStamp, table);
    });
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.end()),
              (std::vector<std::string>{"Part U1    (T)", "   1    3     1.000     0.000     0    #4                   3",
                                        "   2    4     0.000    -1.000     1    #5                   4"}));
    // The 5 counts all points handed in, not the two listed.
    EXPECT_EQ(lines[0], "          Part Pins List 0/5   Selected Parts,       Thu Dec 03 20:15:01 2026");
}

TEST_F(TriBoardViewTest, WithoutATableThePartsListIsEmpty) {
    const std::vector<POINT_DATA> pins = {PointRecord({.id = "U1-1", .chnb = 1, .net = 1}),
                                          PointRecord({.id = "U1-2", .chnb = 2, .net = 1})};
    // Left without reserved room: the pins are still listed under their part, but no part is taken
    // over for the parts list.
    TriPartsTable none;
    LinesOf("PINS.ASC", [&](const AnsiString& path) {
        return WriteTriPinsFile(path, 2, pins.data(), TriSideMarkers{}, kStamp, none);
    });
    EXPECT_NE(Written("PINS.ASC").find("Part U1    (T)"), std::string::npos);
    const auto lines = LinesOf("PARTS.ASC", [&](const AnsiString& path) {
        return WriteTriPartsFile(path, none, TriSideMarkers{}, kStamp);
    });
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "              Parts List 0/0   Selected Parts,       Thu Dec 03 20:15:01 2026");
}

TEST_F(TriBoardViewTest, TheCheckedLayersDecideWhichSideIsTheTop) {
    const CodePageScope japanese(932);
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, bool>> rows;
        const char* sideZero;
    };
    // The place among the checked rows decides: a top layer in the first half, the middle
    // included, marks side 0 as (T), one further down as (B), and a bottom layer the other way
    // round. A blank with SIGTOP or SIGBOT outranks a mere ending in top or bot, so X SIGBOT as
    // the last row beats MASKBOT as the first. With nothing to go by it is (T). In the last case
    // 0x54 is the letter T but here the second byte of a character, so the first row does not end
    // in TOP.
    const std::vector<Case> cases = {
        {"top signal layer checked first", {{"Top SIGTOP", true}, {"BOTTOM  ---  SIGBOT", true}}, "(T)"},
        {"top signal layer in the second half",
         {{"L2  ---  SIGINR", true}, {"L3  ---  SIGINR", true}, {"TOP  ---  SIGTOP", true}},
         "(B)"},
        {"top signal layer in the middle of three", {{"L2 SIGINR", true}, {"TOP SIGTOP", true}, {"L3", true}}, "(T)"},
        {"bottom signal layer first", {{"BOTTOM  ---  SIGBOT", true}, {"TOP  ---  SIGTOP", true}}, "(B)"},
        {"unchecked rows do not count",
         {{"TOP  ---  SIGTOP", false}, {"BOTTOM  ---  SIGBOT", true}, {"TOP2  ---  SIGTOP", true}},
         "(B)"},
        {"a signal layer before an ending", {{"MASKBOT", true}, {"L2", true}, {"X SIGBOT", true}}, "(T)"},
        {"lower case, blanks around", {{"  bottom  ---  sigbot  ", true}, {"x", true}}, "(B)"},
        {"no checked row", {{"BOTTOM  ---  SIGBOT", false}}, "(T)"},
        {"no rows", {}, "(T)"},
        {"only endings: top first", {{"COMPTOP", true}, {"SOLDERBOT", true}}, "(T)"},
        {"only endings: bottom first", {{"SOLDERBOT", true}, {"COMPTOP", true}}, "(B)"},
        {"only endings: top last of three", {{"IN1", true}, {"IN2", true}, {"top", true}}, "(B)"},
        {"a two-character row", {{"OP", true}, {"L2", true}, {"BOT", true}}, "(T)"},
        {"SIGTOP without a blank before it is an ending", {{"L1", true}, {"SIGTOP", true}}, "(B)"},
        {"a layer name in code page 932 ending in top", {{"L1", true}, {"\x95\x5C\x91\x77top", true}}, "(B)"},
        {"a trail byte is no T", {{"\x83\x54OP", true}, {"L2", true}, {"TOP", true}}, "(B)"},
    };
    for (const Case& c : cases) {
        CheckLayers(c.rows);
        EXPECT_STREQ(ChooseTriSideMarkers().marker[0], c.sideZero) << c.what;
    }
}

TEST_F(TriBoardViewTest, NothingIsWrittenOrShownWithoutABoard) {
    const std::vector<POINT_DATA> parts = FixtureParts();
    const std::vector<POINT_DATA> aps = FixtureAps();
    // The folder exists, so the refusal comes from its name and not from a missing path.
    fs::create_directories(board.native + "/0");
    struct Case {
        const char* what;
        int partsCount;
        int apsCount;
        AnsiString folder;
        bool noArrays = false;
    };
    // 13 and 5 are the full sizes of the two lists, so each case changes one thing; a count of 1
    // is already too few.
    const std::vector<Case> cases = {
        {"one part pin", 1, 5, board.windows},
        {"one APS point", 13, 1, board.windows},
        {"no arrays", 13, 5, board.windows, true},
        {"a drive root", 13, 5, "C:\\"},
        {"a folder called 0", 13, 5, board.windows + "\\0"},
        {"a folder called 0, with a backslash", 13, 5, board.windows + "\\0\\"},
        {"a missing folder", 13, 5, board.windows + "\\MISSING"},
        {"one character", 13, 5, "C"},
        {"no folder", 13, 5, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteTriBoardView(c.folder, c.partsCount, c.noArrays ? nullptr : parts.data(), c.apsCount,
                                    c.noArrays ? nullptr : aps.data()),
                  0)
            << c.what;
        // The view folder could have come up in the chosen folder, in the one called 0 or in the
        // root of the drive, so all three are looked at.
        EXPECT_FALSE(fs::exists(board.native + "/TR518")) << c.what;
        EXPECT_FALSE(fs::exists(board.native + "/0/TR518")) << c.what;
        EXPECT_FALSE(fs::exists(fs::path(Platform::DriveRoot('C')) / "TR518")) << c.what;
    }
}

TEST_F(TriBoardViewTest, AFileThatCannotBeWrittenIsReportedAndNotListed) {
    // A folder of the file's name makes only this one write fail.
    fs::create_directories(board.native + "/TR518/PINS.ASC");
    // Announced in the order in which they come up: the error during the run, the report at its
    // end.
    ExpectFileErrorBox("PINS.ASC");
    ExpectReport({"FORMAT.ASC", "NAILS.ASC", "NETS.ASC", "PARTS.ASC"});
    EXPECT_EQ(Run(FixtureParts(), FixtureAps(), board.windows), 4);
    EXPECT_TRUE(fs::is_directory(board.native + "/TR518/PINS.ASC"));
    // The parts are still listed.
    EXPECT_NE(Written("PARTS.ASC").find("\r\nU1 "), std::string::npos);
}

// The box is the command's: a file's own writer only says it failed.
TEST_F(TriBoardViewTest, AFileWriterThatCannotWriteShowsNoBoxOfItsOwn) {
    TriBoardViewFilePath(0, board.windows);
    fs::create_directories(board.native + "/TR518/FORMAT.ASC");
    const std::vector<POINT_DATA> parts = FixtureParts();
    EXPECT_EQ(WriteTriFormatFile(ViewPath("FORMAT.ASC"), static_cast<int>(parts.size()), parts.data(), kStamp),
              TriFileOutcome::Failed);
    EXPECT_TRUE(fs::is_directory(board.native + "/TR518/FORMAT.ASC"));
}

TEST_F(TriBoardViewTest, AViewFolderThatTakesNoFilesReportsEveryFile) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    // The stream is a temporary and closes at the end of its statement, so the file stands on disk
    // before the run begins.
    std::vector<Case> cases = {
        {"a file in the folder's place", [this] { std::ofstream(board.native + "/TR518") << "x"; }},
    };
    // A read-only folder stops everyone but the superuser.
    if (::geteuid() != 0)
        cases.push_back({"a read-only folder", [this] {
                             fs::create_directories(board.native + "/TR518");
                             ::chmod((board.native + "/TR518").c_str(), 0555);
                         }});
    for (const Case& c : cases) {
        c.prepare();
        // Five error boxes, then the report with its heading and no file; the run goes on after
        // each failure instead of stopping at the first.
        for (const char* file : kFiles) ExpectFileErrorBox(file);
        ExpectReport({});
        EXPECT_EQ(Run(FixtureParts(), FixtureAps(), board.windows), 0) << c.what;
        // With a plain file in the folder's place, exists answers false for a path below it rather
        // than throwing.
        for (const char* file : kFiles) EXPECT_FALSE(Exists(file)) << c.what << " " << file;
        ::chmod((board.native + "/TR518").c_str(), 0755);
        // Clears away the file or folder, so the next case starts from nothing.
        fs::remove_all(board.native + "/TR518");
    }
}

}  // namespace
