// Network Comparing on small boards in a temporary board folder: the report
// and both key-in lists byte for byte, the outcome box, the editors started
// (a stand-in that records its files) and the list and mode handed to the
// Key In window; a clean run and a report that cannot be made.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/script/Script.h"
#include "station/repair/KeyInForm.h"
#include "station/repair/NetComparison.h"
#include "station/shell/Form1.h"
#include "station/common/LengthUnits.h"
#include "station/common/MessageRows.h"
#include "station/shell/ParaForm.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointRecord.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/TestStandIns.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::POINT_DATA;
using BoardFixture::PointRecord;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The tables' shorthands. An APS point: channel, net, position; its pad is
// a 5-mil square.
POINT_DATA Aps(int chnb, int net, float x, float y = 0) {
    return PointRecord({.x = x, .y = y, .chnb = chnb, .net = net, .padHalfWidth = 5, .padHalfHeight = 5,
                        .shape = BoardRecords::ShapeRectangle});
}

// A parts point (pin): net, position, parts ID and contents.
POINT_DATA Pin(int net, float x, float y, const char* id, const char* contents = "", int chnb = -1) {
    // The default channel of -1 is what a report line shows for a pin set up without one, as "No.
    // -1" in the test of unlinked points.
    return PointRecord({.id = id, .contents = contents, .x = x, .y = y, .chnb = chnb, .net = net});
}

// Ends the last line with CR LF as well, and turns an empty list into an empty string. Read gives
// that same string for a missing file, so an expected empty list compares equal when no file was
// left.
std::string Crlf(const Lines& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

class NetCompare : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        Application->CreateForm(ParaForm);
        Application->CreateForm(KeyInForm);
        // The board itself stays empty. The points to compare come from the arrays passed to Run,
        // so the window mainly supplies the folder and the menu caption.
        OpenWindow("NETCMP", Board{});
        OpenedFiles().clear();
        RegisterNotingStandIn("NotePad.exe", OpenedFiles());
        // The unit decides how the report prints positions. It is set here because the expected
        // texts with "Unit := mills" depend on it, and one test below switches it to millimetres.
        Form1->DisplayUnit = LengthUnit::Mils;
    }
    void TearDown() override {
        // A failed EXPECT does not leave the function, so the base class still cleans up when a
        // child process is left over.
        EXPECT_TRUE(NoChildProcessLeft());
        BoardWindowTest::TearDown();
    }

    // The same file has two spellings here: this one is for the test's own file access, while the
    // next gives the backslash form that the command shows in its box and passes to the editor.
    std::string Path(const char* name) const { return folder.native + "/" + name; }
    std::string Windows(const char* name) const { return std::string(folder.windows.c_str()) + "\\" + name; }
    bool Exists(const char* name) const { return fs::exists(Path(name)); }
    // A file that cannot be opened reads as an empty string, the same as an empty file. A test
    // that cares about the difference has to ask Exists too.
    std::string Read(const char* name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and the command finds the complete bytes.
    void Write(const char* name, const std::string& bytes) const { std::ofstream(Path(name), std::ios::binary) << bytes; }

    Lines KeyInList() const {
        Lines lines;
        for (int i = 0; i < KeyInForm->RichEdit1->Lines->Count; ++i)
            lines.push_back((*KeyInForm->RichEdit1->Lines)[i].str());
        return lines;
    }

    // Runs the comparison; the box must show `box` under the command's
    // caption, with the cursor shown before: the hourglass is the
    // comparison's, not the box's.
    void Run(std::vector<POINT_DATA> aps, std::vector<POINT_DATA> parts, const std::string& box) {
        // A cursor that differs from both the default and the hourglass shows that the comparison
        // puts back what it found. With crDefault here, a plain reset to the default would pass
        // unnoticed.
        Screen->Cursor = crCross;
        // The expectation must be in place before the call below, because the box comes up while
        // CompareNets is still running. The lambda holds its own copies of the text and the
        // caption.
        Script::expectMessageBox(IDOK, [box, caption = window->NetCompare1->Caption.get()](
                                           const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, box);
            EXPECT_EQ(call.caption, caption);
            EXPECT_EQ(Screen->Cursor, crCross);
        });
        // Run takes both vectors by value, so whatever the comparison does to the points stays in
        // these copies and the callers' case tables keep their contents.
        CompareNets(window, static_cast<int>(aps.size()), static_cast<int>(parts.size()), aps.data(), parts.data());
        EXPECT_EQ(Screen->Cursor, crCross);
        Screen->Cursor = crDefault;
    }

    // The count is the number of numbered entries in the report, summed over its groups: a Shorted
    // group of two and an Opened group of three give 5.
    std::string UnusualBox(int count) const {
        return " Unusual Net Count := " + std::to_string(count) + "\n Report Saved as < " + Windows("COMPARE_NET.TXT") +
               " >\n Error Channel Data  Saved as < " + Windows("NET_CHNB.NER") +
               " >\n Error Parts Data  Saved as < " + Windows("NET_PART.NER") + " >\n";
    }
};

// Two pins of different parts nets, 5 and 9, lie on two points of the one APS net 12, which makes
// a Shorted group with two entries.
TEST_F(NetCompare, TheExampleShortGivesReportListsEditorAndChannelList) {
    ParaForm->CheckBox1->Checked = true;
    ParaForm->CheckBox2->Checked = true;
    ParaForm->CheckBox3->Checked = true;
    ParaForm->AutoLoad1->ItemIndex = 0;
    // Starts at a value other than the expected 0, so the check at the end proves that the command
    // set the mode.
    KeyInForm->Label1->Tag = 5;
    Run({Aps(101, 12, 0), Aps(205, 12, 100)}, {Pin(5, 0, 0, "R1.1"), Pin(9, 100, 0, "C4.2")}, UnusualBox(2));

    EXPECT_EQ(Read("COMPARE_NET.TXT"), Crlf({"", "=== The Following Parts Net And Aps Net is Shorted ===",
                                             "Parts Net#5,9 Shorted Aps Net#12 ( Chnb = 101 )",
                                             "  1. Parts Net#5 : Parts ID = R1.1 ; Aps Chnb = 101",
                                             "  2. Parts Net#9 : Parts ID = C4.2 ; Aps Chnb = 205", "", ""}));
    EXPECT_EQ(Read("NET_CHNB.NER"), "101+205\r\n");
    EXPECT_EQ(Read("NET_PART.NER"), "R1.1+C4.2\r\n");
    // The order of the starts is checked too: the parts list, the channel list, then the report.
    EXPECT_EQ(OpenedFiles(), (Lines{Windows("NET_PART.NER"), Windows("NET_CHNB.NER"), Windows("COMPARE_NET.TXT")}));
    EXPECT_EQ(KeyInList(), (Lines{"101+205"}));
    EXPECT_EQ(KeyInForm->Label1->Tag, 0);
}

// An empty parts ID and "===" both count as no ID, so the short yields a channel pair but no parts
// line. With the parts list chosen, the Key In window must lose its old line and must not fall
// back on the channel list, and the mode becomes 3.
TEST_F(NetCompare, PartsListAutoLoadWithoutAListEmptiesTheKeyInWindow) {
    ParaForm->CheckBox1->Checked = false;
    ParaForm->CheckBox2->Checked = false;
    ParaForm->CheckBox3->Checked = false;
    ParaForm->AutoLoad1->ItemIndex = 1;
    KeyInForm->RichEdit1->Lines->Add("old");
    // Left over from an earlier run, so the file has to be removed and not merely left unwritten.
    Write("NET_PART.NER", "stale\r\n");
    // A short between two pins without parts IDs: no parts list line.
    Run({Aps(1, 3, 0), Aps(2, 3, 100)}, {Pin(7, 0, 0, ""), Pin(8, 100, 0, "===")}, UnusualBox(2));
    EXPECT_FALSE(Exists("NET_PART.NER"));
    EXPECT_EQ(Read("NET_CHNB.NER"), "1+2\r\n");
    EXPECT_TRUE(OpenedFiles().empty());
    EXPECT_TRUE(KeyInList().empty());
    EXPECT_EQ(KeyInForm->Label1->Tag, 3);
}

// Nets 3 and 4 meet nets 7 and 8 one to one, so there is nothing to report. The three old files
// must go, and the ticked report box starts no editor because no report exists.
TEST_F(NetCompare, ACleanRunRemovesTheOldReportAndLists) {
    ParaForm->CheckBox1->Checked = true;
    Write("COMPARE_NET.TXT", "old\r\n");
    Write("NET_CHNB.NER", "1+2\r\n");
    Write("NET_PART.NER", "A+B\r\n");
    Run({Aps(1, 3, 0), Aps(2, 4, 100)}, {Pin(7, 0, 0, "A"), Pin(8, 100, 0, "B")}, " Comparing Finished.\n Test OK !!");
    EXPECT_FALSE(Exists("COMPARE_NET.TXT"));
    EXPECT_FALSE(Exists("NET_CHNB.NER"));
    EXPECT_FALSE(Exists("NET_PART.NER"));
    EXPECT_TRUE(OpenedFiles().empty());
}

// Channel 1 and pin A share a position, while channel 2 at X 500 and pin B at (1000, 500) have no
// partner. Such points give a report but no Shorted or Opened entry, so the box names only the
// report and the Key In window keeps its line.
TEST_F(NetCompare, UnlinkedPointsOnlyGiveTheReportBox) {
    ParaForm->CheckBox1->Checked = true;
    KeyInForm->RichEdit1->Lines->Add("kept");
    Run({Aps(1, 3, 0), Aps(2, 4, 500)}, {Pin(7, 0, 0, "A"), Pin(8, 1000, 500, "B", "10K")},
        " Report Saved as < " + Windows("COMPARE_NET.TXT") + " >");
    EXPECT_EQ(Read("COMPARE_NET.TXT"),
              Crlf({"Warning ==> The Following  [ APS Data ] Not Compared :", "Ch# 2", ">>>  End of list  <<<", "",
                    "Warning ==> The Following  [ Parts Data  ] Not Compared :", "Unit := mills",
                    "No. -1; X1000.0 ,Y500.0; B; 10K", ">>>  End of list  <<<"}));
    EXPECT_EQ(OpenedFiles(), (Lines{Windows("COMPARE_NET.TXT")}));
    EXPECT_EQ(KeyInList(), (Lines{"kept"}));
}

TEST_F(NetCompare, AReportThatCannotBeMadeIsNotClaimedSaved) {
    ParaForm->CheckBox1->Checked = true;
    // A file of this name cannot be created while the folder exists, so opening the report fails
    // on purpose.
    fs::create_directory(Path("COMPARE_NET.TXT"));   // a folder stands in the report's place
    Run({Aps(1, 3, 0), Aps(2, 4, 500)}, {Pin(7, 0, 0, "A")},
        " " + std::string(MessageText(MessageRow::FileOpenError).c_str()) + " < " + Windows("COMPARE_NET.TXT") + " >");
    EXPECT_TRUE(OpenedFiles().empty());
}

// One list that fails must not stop the others: the report and the parts list are still written,
// and the box puts the error text only in the line of the channel list.
TEST_F(NetCompare, AKeyInListThatCannotBeMadeIsNotClaimedSaved) {
    ParaForm->CheckBox1->Checked = false;
    ParaForm->AutoLoad1->ItemIndex = 0;
    fs::create_directory(Path("NET_CHNB.NER"));   // a folder stands in the channel list's place
    const std::string openError = " " + std::string(MessageText(MessageRow::FileOpenError).c_str());
    Run({Aps(101, 12, 0), Aps(205, 12, 100)}, {Pin(5, 0, 0, "R1.1"), Pin(9, 100, 0, "C4.2")},
        " Unusual Net Count := 2\n Report Saved as < " + Windows("COMPARE_NET.TXT") + " >\n" + openError + " < " +
            Windows("NET_CHNB.NER") + " >\n Error Parts Data  Saved as < " + Windows("NET_PART.NER") + " >\n");
    EXPECT_TRUE(fs::is_directory(Path("NET_CHNB.NER")));
    EXPECT_EQ(Read("NET_PART.NER"), "R1.1+C4.2\r\n");
    EXPECT_TRUE(KeyInList().empty());
    EXPECT_EQ(KeyInForm->Label1->Tag, 0);
}

TEST_F(NetCompare, ViewReportOpensAnExistingReportAndDisablesItselfWithoutOne) {
    ParaForm->CheckBox1->Checked = true;
    // Enabled beforehand, so that the false below can only come from the click handler.
    window->ViewReport1->Enabled = true;
    window->ViewReport1Click(window->ViewReport1);
    EXPECT_FALSE(window->ViewReport1->Enabled);
    EXPECT_TRUE(OpenedFiles().empty());

    Write("COMPARE_NET.TXT", "report\r\n");
    // The item is still disabled from the first click, but calling the handler directly does not
    // go through the menu, so it runs and finds the new report.
    window->ViewReport1Click(window->ViewReport1);
    EXPECT_EQ(OpenedFiles(), (Lines{Windows("COMPARE_NET.TXT")}));
    // With the box unticked the handler starts no editor although the report exists, so the count
    // of starts stays at 1.
    ParaForm->CheckBox1->Checked = false;
    window->ViewReport1Click(window->ViewReport1);
    EXPECT_EQ(OpenedFiles().size(), 1u);
}

// Channels of the points left in the counted part, and the new count.
struct PurgeCase {
    const char* name;
    std::vector<bool> deleted;   // one per slot, capacity included
    // Slots in use before the purge. It may be less than the size of `deleted`, and the slots
    // after it are spare capacity.
    int count;
    std::vector<int> kept;
    int newCount;
};

// Runs the purge on the APS and the parts set together. In the second case slots 0 and 2 of five
// are deleted, leaving 1, 3, 4 in their old order and a count of 3. In the fourth the count of 3
// drops only by slot 1, as the deleted slots 3 and 4 lie beyond it.
TEST_F(NetCompare, PurgeMovesDeletedPointsBehindInOrderAndCutsTheCount) {
    const std::vector<PurgeCase> cases = {
        {"nothing deleted", {false, false, false}, 3, {0, 1, 2}, 3},
        {"deleted ones among kept ones", {true, false, true, false, false}, 5, {1, 3, 4}, 3},
        {"all deleted", {true, true}, 2, {}, 0},
        {"spare slots beyond the count stay behind", {false, true, false, true, true}, 3, {0, 2}, 2},
        {"a deleted last point", {false, false, true}, 3, {0, 1}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int slots = static_cast<int>(c.deleted.size());
        std::vector<POINT_DATA> points(c.deleted.size());
        for (int i = 0; i < slots; ++i) {
            // The slot number serves as the channel, so the channels read back after the purge
            // show which points stayed and in what order.
            points[i].Chnb = i;
            points[i].State = c.deleted[i] ? BoardRecords::PointStateDeleted : 0;
        }
        // The parts set needs its own memory, otherwise the second purge would work on points
        // already moved by the first.
        std::vector<POINT_DATA> parts = points;
        window->ApsPoints = points.data();
        window->PartsPoints = parts.data();
        window->ApsCount = window->PartsCount = c.count;
        window->ApsCapacity = window->PartsCapacity = slots;
        window->PurgeDeletedPoints();
        for (auto [set, count] : {std::pair{points.data(), window->ApsCount}, {parts.data(), window->PartsCount}}) {
            EXPECT_EQ(count, c.newCount);
            std::vector<int> kept;
            for (int i = 0; i < count; ++i) kept.push_back(set[i].Chnb);
            EXPECT_EQ(kept, c.kept);
        }
        // The purge reorders the array and lowers the count but gives up no slots, and it does not
        // mark either set as changed.
        EXPECT_EQ(window->ApsCapacity, slots);
        EXPECT_FALSE(window->ApsChanged || window->PartsChanged);
        // The arrays belong to vectors local to this pass of the loop. The window must let go of
        // them before they are destroyed, or it would be left with dangling pointers.
        window->ApsPoints = window->PartsPoints = nullptr;
        window->ApsCount = window->PartsCount = window->ApsCapacity = window->PartsCapacity = 0;
    }
}

// The groups' shapes and the points without a partner, through the whole
// command: the three files byte for byte (an empty list leaves no file), the
// box, and the channel list handed to the Key In window.
struct FindingsCase {
    const char* name;
    std::vector<POINT_DATA> aps;
    std::vector<POINT_DATA> parts;
    bool millimetres;
    int unusual;   // Shorted plus Opened entries; 0: only points without a partner
    Lines report, channels, partsList;
};

TEST_F(NetCompare, FilesOfGroupsAndUnlinkedPoints) {
    std::vector<POINT_DATA> sevenAps, sevenParts;
    // Seven points of APS net 1, each under a pin of its own parts net. The group's headline names
    // five nets and then "...", while the numbered entries below it list the full seven.
    for (int i = 0; i < 7; ++i) {
        sevenAps.push_back(Aps(10 + i, 1, 100.0f * i));
        sevenParts.push_back(Pin(20 + i, 100.0f * i, 0, ("U" + std::to_string(i)).c_str()));
    }
    // Only channel 1 has a pin at its position. The 23 others start at X 1000 and are printed ten
    // to a line, giving lines of 10, 10 and 3.
    std::vector<POINT_DATA> unlinkedAps{Aps(1, 1, 0)};
    for (int i = 0; i < 23; ++i) unlinkedAps.push_back(Aps(100 + i, 1, 1000.0f + 100 * i));
    // The two lists treat the groups in opposite ways. A Shorted group gives one channel pair,
    // from its first two entries, but chains neighbouring parts IDs: U0+U1, U1+U2 and so on. An
    // Opened group chains its channels, as in 2+3 and 3+4, and gives one parts ID. Entries without
    // an ID are skipped in the chain, so A1, none, C3 becomes A1+C3, and a single ID left in a
    // Shorted group gives no line.
    const std::vector<FindingsCase> cases = {
        {"an APS net meeting seven parts nets",
         sevenAps,
         sevenParts,
         false,
         7,
         {"", "=== The Following Parts Net And Aps Net is Shorted ===",
          "Parts Net#20,21,22,23,24,... Shorted Aps Net#1 ( Chnb = 10 )",
          "  1. Parts Net#20 : Parts ID = U0 ; Aps Chnb = 10", "  2. Parts Net#21 : Parts ID = U1 ; Aps Chnb = 11",
          "  3. Parts Net#22 : Parts ID = U2 ; Aps Chnb = 12", "  4. Parts Net#23 : Parts ID = U3 ; Aps Chnb = 13",
          "  5. Parts Net#24 : Parts ID = U4 ; Aps Chnb = 14", "  6. Parts Net#25 : Parts ID = U5 ; Aps Chnb = 15",
          "  7. Parts Net#26 : Parts ID = U6 ; Aps Chnb = 16", "", ""},
         {"10+11"},
         {"U0+U1", "U1+U2", "U2+U3", "U3+U4", "U4+U5", "U5+U6"}},
        {"an Opened group over two APS nets",
         {Aps(20, 3, 100), Aps(10, 3, 0), Aps(30, 4, 200)},
         {Pin(6, 100, 0, "R2.2"), Pin(6, 0, 0, "R2.1", "1K 0603"), Pin(6, 200, 0, "R2.3")},
         false,
         2,
         {"", "=== The Following Parts Net And Aps Net is Opened ===", "Parts Net#6 Opened Aps Net#3,4",
          "  Parts Net#6 ( Component = 1K 0603 ) : Parts ID = R2.1 ; Aps Chnb = 10", "  1. Aps Net#3: Chnb = 10",
          "  2. Aps Net#4: Chnb = 30", "", ""},
         {"10+30"},
         {"R2.1"}},
        {"an Opened group of three APS nets after a Shorted group",
         {Aps(1, 7, 0), Aps(2, 7, 100), Aps(3, 8, 200), Aps(4, 9, 300)},
         {Pin(5, 0, 0, "A"), Pin(6, 100, 0, "B"), Pin(6, 200, 0, "C"), Pin(6, 300, 0, "D")},
         false,
         5,
         {"", "=== The Following Parts Net And Aps Net is Shorted ===",
          "Parts Net#5,6 Shorted Aps Net#7 ( Chnb = 1 )", "  1. Parts Net#5 : Parts ID = A ; Aps Chnb = 1",
          "  2. Parts Net#6 : Parts ID = B ; Aps Chnb = 2", "", "", "",
          "=== The Following Parts Net And Aps Net is Opened ===", "Parts Net#6 Opened Aps Net#7,8,9",
          "  Parts Net#6 : Parts ID = B ; Aps Chnb = 2", "  1. Aps Net#7: Chnb = 2", "  2. Aps Net#8: Chnb = 3",
          "  3. Aps Net#9: Chnb = 4", "", ""},
         {"1+2", "2+3", "3+4"},
         {"A+B", "B"}},
        {"a Shorted group whose middle entry has no parts ID, and a === parts ID",
         {Aps(1, 2, 0), Aps(2, 2, 100), Aps(3, 2, 200), Aps(4, 5, 300), Aps(5, 5, 400)},
         {Pin(7, 0, 0, "A1"), Pin(8, 100, 0, ""), Pin(9, 200, 0, "C3"), Pin(10, 300, 0, "==="), Pin(11, 400, 0, "D4")},
         false,
         5,
         {"", "=== The Following Parts Net And Aps Net is Shorted ===",
          "Parts Net#7,8,9 Shorted Aps Net#2 ( Chnb = 1 )", "  1. Parts Net#7 : Parts ID = A1 ; Aps Chnb = 1",
          "  2. Parts Net#8 : Parts ID = \"\" ; Aps Chnb = 2", "  3. Parts Net#9 : Parts ID = C3 ; Aps Chnb = 3", "",
          "Parts Net#10,11 Shorted Aps Net#5 ( Chnb = 4 )", "  1. Parts Net#10 : Parts ID = \"\" ; Aps Chnb = 4",
          "  2. Parts Net#11 : Parts ID = D4 ; Aps Chnb = 5", "", ""},
         {"1+2", "4+5"},
         {"A1+C3"}},
        {"twenty-three unlinked APS points",
         unlinkedAps,
         {Pin(1, 0, 0, "A")},
         false,
         0,
         {"Warning ==> The Following  [ APS Data ] Not Compared :",
          "Ch# 100, 101, 102, 103, 104, 105, 106, 107, 108, 109",
          "Ch# 110, 111, 112, 113, 114, 115, 116, 117, 118, 119", "Ch# 120, 121, 122", ">>>  End of list  <<<"},
         {},
         {}},
        {"an unlinked parts point in millimetres",
         {Aps(1, 1, 0)},
         {Pin(1, 0, 0, "A"), Pin(2, 1000, 500, "===", "", 7)},
         true,
         0,
         {"", "Warning ==> The Following  [ Parts Data  ] Not Compared :", "Unit := MM", "No. 7; X25.40 ,Y12.70",
          ">>>  End of list  <<<"},
         {},
         {}},
    };
    ParaForm->CheckBox1->Checked = false;
    ParaForm->AutoLoad1->ItemIndex = 0;
    // The cases share one folder, so a case that expects no list also shows that the files of the
    // case before it were removed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyInForm->RichEdit1->Lines->Clear();
        // A marker line: it must be replaced by the channel list when there are Shorted or Opened
        // entries, and must survive when there are only unlinked points.
        KeyInForm->RichEdit1->Lines->Add("before");
        // Positions stay in mils in the points and are converted for the report: 1000 and 500 mils
        // print as X25.40 and Y12.70, with two decimals where mils have one.
        Form1->DisplayUnit = c.millimetres ? LengthUnit::Mm : LengthUnit::Mils;
        Run(c.aps, c.parts,
            c.unusual ? UnusualBox(c.unusual) : " Report Saved as < " + Windows("COMPARE_NET.TXT") + " >");
        EXPECT_EQ(Read("COMPARE_NET.TXT"), Crlf(c.report));
        // Existence is checked apart from the contents, since a missing file and an empty one both
        // read as an empty string.
        EXPECT_EQ(Exists("NET_CHNB.NER"), !c.channels.empty());
        EXPECT_EQ(Read("NET_CHNB.NER"), Crlf(c.channels));
        EXPECT_EQ(Exists("NET_PART.NER"), !c.partsList.empty());
        EXPECT_EQ(Read("NET_PART.NER"), Crlf(c.partsList));
        EXPECT_EQ(KeyInList(), c.unusual ? c.channels : Lines{"before"});
    }
}

}  // namespace
