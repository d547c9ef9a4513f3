// The key-in note file of a board with its backups, and the note report.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "tests/station/support/RepairBoardFixture.h"
#include "tests/support/NativeFile.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using BoardFixture::ExpectBox;
using BoardFixture::Flash;
using BoardFixture::RepairBoardTest;
using BoardFixture::WriteNativeFile;

// Each test starts with a one-flash board opened in the fixture's folder. Grid columns 1 to 4 hold
// a note's data, state kind, repair or scrap, and check state. Column 0 carries the row number, so
// the helpers leave it out.
class KeyInNoteFile : public RepairBoardTest {
protected:
    void SetUp() override {
        RepairBoardTest::SetUp();
        // ParaForm is a global pointer, so the form is created just when no earlier code has done
        // so.
        if (!ParaForm) Application->CreateForm(ParaForm);
        Open({Flash({.x = 100, .y = 100, .halfX = 10, .net = 1})}, {}, {});
        Form1->KeyinNotePanel->Enabled = true;
        grid = Form1->KeyinNoteStringGrid;
    }
    std::string Native(const char* name) const { return folder.native + "/" + name; }
    // The report's date line, the local time of the clock's seconds.
    static std::string ReportHead(std::time_t seconds) {
        // The expected date goes through the machine's own time zone, so the report tests hold
        // wherever they run; a literal date would tie them to one zone.
        std::tm local {};
        localtime_r(&seconds, &local);
        char date[32];
        std::strftime(date, sizeof date, "%Y/%m/%d %H:%M:%S", &local);
        return std::string("REPORT DATE: ") + date + "\r\n";
    }
    // Element 0 of the result is column 1, so a row without a note compares equal to four empty
    // strings, not to an empty vector.
    std::vector<std::string> Row(int row) const {
        std::vector<std::string> cells;
        for (int col = 1; col <= 4; ++col) cells.push_back(grid->Cells[col][row].str());
        return cells;
    }
    // Needs at least four cells, because cells[col - 1] is read up to index 3 without a check.
    // Empty strings stand for unused columns.
    void Note(int row, const std::vector<std::string>& cells) {
        for (int col = 1; col <= 4; ++col) grid->Cells[col][row] = cells[col - 1].c_str();
    }

    TStringGrid* grid = nullptr;
};

// The freshly opened board has Open and Repair checked, and the hints and check state are empty.
// Their keys are still written, with nothing after the ":=".
constexpr const char* kEmptySave =
    "*** Key In Note Data ***\r\n\r\n"
    "OpenCheckBox:=true\r\nShortCheckBox:=false\r\nRepairCheckBox:=true\r\nScrapCheckBox:=false\r\n"
    "OpenHint:=\r\nShortHint:=\r\nCheckState:=\r\n\r\n"
    "=== Data_Start ===\r\n=== Data_End ===\r\n";

TEST_F(KeyInNoteFile, EmptySaveWritesTwelveLines) {
    Form1->LoadSaveKeyInNotes(true);
    // Comparing the whole text also pins the CRLF line ends, the blank lines and the order of the
    // keys.
    EXPECT_EQ(ReadNative(Native("KeyInNoteData.dat")), kEmptySave);
}

TEST_F(KeyInNoteFile, SevenSavesKeepTheFirstInBackupSixAndTheSixthInBackupOne) {
    // The first save has nothing to back up; each later one shifts the older files by one number.
    // After save 7 the .dat holds 7, .bak1 holds 6 and .bak6 holds 1.
    for (int save = 1; save <= 7; ++save) {
        // The hint serves as a marker: it is saved as the OpenHint line, so each file tells which
        // save wrote it.
        Form1->OpenCheckBox->Hint = ("save " + std::to_string(save)).c_str();
        Form1->LoadSaveKeyInNotes(true);
    }
    EXPECT_NE(ReadNative(Native("KeyInNoteData.bak6")).find("OpenHint:=save 1\r\n"), std::string::npos);
    EXPECT_NE(ReadNative(Native("KeyInNoteData.bak1")).find("OpenHint:=save 6\r\n"), std::string::npos);
    EXPECT_NE(ReadNative(Native("KeyInNoteData.dat")).find("OpenHint:=save 7\r\n"), std::string::npos);
}

TEST_F(KeyInNoteFile, NotesSaveAndLoadBack) {
    grid->Cells[1][1] = "12 34";
    grid->Cells[2][1] = "Open";
    grid->Cells[3][1] = "Repair";
    grid->Cells[4][1] = "Void";
    // A note with just its first column filled still gets its three tabs, which keeps the field
    // positions fixed when the file is read back.
    grid->Cells[1][2] = "U1.1";
    Form1->LoadSaveKeyInNotes(true);
    EXPECT_NE(ReadNative(Native("KeyInNoteData.dat"))
                  .find("=== Data_Start ===\r\n12 34\tOpen\tRepair\tVoid\r\nU1.1\t\t\t\r\n=== Data_End ===\r\n"),
              std::string::npos);
    // Emptying the grid first makes sure that the values checked below come from the file and not
    // from the cells set above.
    Form1->ClearKeyInNoteCells();
    Form1->LoadSaveKeyInNotes(false);
    EXPECT_EQ(grid->Cells[4][1], "Void");
    EXPECT_EQ(grid->Cells[1][2], "U1.1");
    EXPECT_TRUE(Form1->DeleteButton->Enabled);
}

TEST_F(KeyInNoteFile, ReportWithAFixedClock) {
    Platform::CurrentManualClock()->SetWallTime(1700000000);
    // The third note has neither Repair nor Scrap. The summary counts it as scrap, while the list
    // prints its cell blank. That gives 3 repair and 1 scrap for Open, 0 and 1 for Short, and 3, 2
    // and 5 in the sum line.
    const char* notes[][4] = {
        {"1 2", "Open", "Repair", "Void"}, {"3 4", "Open", "Scrap", "Void"}, {"5 6", "Short", "", "Copper Lees"},
        {"7 8", "Open", "Repair", "Burnt"}, {"9 10", "Open", "Repair", "A state of 25 characters."},
    };
    // Notes count from 0 but grid rows from 1, since row 0 is the heading, hence i + 1.
    for (int i = 0; i < 5; ++i)
        for (int col = 1; col <= 4; ++col) grid->Cells[col][i + 1] = notes[i][col - 1];
    // The answer has to be registered before the click, because the box opens inside the click
    // handler. The six blanks at the end of the text are part of the comparison.
    Script::expectMessageBox(IDOK, [this](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.caption, "Create Report");
        EXPECT_EQ(call.text, "Save Report To :\n\n" + window->BoardFolder + "\\KeyInNoteReport.txt      ");
    });
    Form1->CreateNoteReport1Click(nullptr);
    // States appear in the order of their first note, not sorted. Names are padded to 18
    // characters in the summary and to 10 in the list; the 25-character state exceeds both and is
    // printed whole, pushing its tab along.
    const std::string expected = ReportHead(1700000000) +
        "BOARD NAME:  " + window->BoardFolder.str() + "\r\n\r\n" +
        "== OPEN ITEM ==     \tREPAIR\tSCRAP\tTOTAL\r\n"
        "  Void              \t1\t1\t2\r\n"
        "  Burnt             \t1\t0\t1\r\n"
        "  A state of 25 characters.\t1\t0\t1\r\n"
        "  ( TOTAL )         \t3\t1\t4\r\n\r\n"
        "== SHORT ITEM ==    \tREPAIR\tSCRAP\tTOTAL\r\n"
        "  Copper Lees       \t0\t1\t1\r\n"
        "  ( TOTAL )         \t0\t1\t1\r\n\r\n"
        "  ( SUM TOTAL )     \t3\t2\t5\r\n\r\n\r\n"
        "No\tKeyInData\tOpen/Short\tRepair/Scrap\tCheck Data\t\r\n"
        "==\t=========\t==========\t============\t==========\t\r\n"
        "1\t1 2      \tOpen      \tRepair      \tVoid      \t\r\n"
        "2\t3 4      \tOpen      \tScrap       \tVoid      \t\r\n"
        "3\t5 6      \tShort     \t            \tCopper Lees\t\r\n"
        "4\t7 8      \tOpen      \tRepair      \tBurnt     \t\r\n"
        "5\t9 10     \tOpen      \tRepair      \tA state of 25 characters.\t\r\n"
        "==\t=========\t==========\t============\t==========\t\r\n";
    EXPECT_EQ(ReadNative(Native("KeyInNoteReport.txt")), expected);
}

// A note file: header, the empty line, the settings lines and the notes.
std::string NoteFile(const std::string& header, const std::string& settings, const std::string& notes) {
    // A CRLF is added after the settings but not after the notes, so each note must bring its own.
    // Settings that already end in CRLF, such as kOpenSettings, therefore give a blank line before
    // the data start.
    return header + "\r\n\r\n" + settings + "\r\n=== Data_Start ===\r\n" + notes + "=== Data_End ===\r\n";
}

constexpr const char* kHeader = "*** Key In Note Data ***";
constexpr const char* kOpenSettings =
    "OpenCheckBox:=true\r\nShortCheckBox:=false\r\nRepairCheckBox:=true\r\nScrapCheckBox:=false\r\n";

TEST_F(KeyInNoteFile, LoadingReadsWhatTheFileHolds) {
    using Cells = std::vector<std::string>;
    const Cells none;
    // An empty row1 means that no note is expected. The cases show that the header must match in
    // case, that a value other than "true" does not check a box, and that an empty value leaves
    // the box as it was. Note lines lose their outer blanks while inner fields keep theirs, and
    // blank lines take no row. The five-line file is refused although its header is right.
    const struct {
        const char* what;
        std::string file;
        bool open, shortBox;
        Cells row1;
        // A file not read leaves the buttons as they were (on).
        bool read = true;
    } cases[] = {
        {"header with trailing blanks", NoteFile(std::string(kHeader) + "  \t", kOpenSettings, "q1\tOpen\tRepair\tVoid\r\n"),
         true, false, {"q1", "Open", "Repair", "Void"}},
        {"header in other case", NoteFile("*** KEY IN NOTE DATA ***", kOpenSettings, "q1\tOpen\tRepair\tVoid\r\n"),
         false, true, none, false},
        {"True is not true", NoteFile(kHeader, "OpenCheckBox:=true\r\nShortCheckBox:=True", "q\r\n"), true, false,
         {"q", "", "", ""}},
        {"the later line of a pair wins", NoteFile(kHeader, "OpenCheckBox:=true\r\nShortCheckBox:=true", "q\r\n"),
         false, true, {"q", "", "", ""}},
        {"box lines in the other order", NoteFile(kHeader, "ShortCheckBox:=true\r\nOpenCheckBox:=true", "q\r\n"),
         true, false, {"q", "", "", ""}},
        {"a key with nothing after it", NoteFile(kHeader, "OpenCheckBox:=\r\nOpenHint:=\r\nShortHint:=", "q\r\n"),
         false, true, {"q", "", "", ""}},
        {"an empty check state", NoteFile(kHeader, kOpenSettings, "\r\n  q 1\tShort\tScrap\t  \r\n"), true, false,
         {"q 1", "Short", "Scrap", ""}},
        {"fields kept as written, a fifth dropped", NoteFile(kHeader, kOpenSettings, "q\t Open \tRepair\tVoid\tmore\r\n"),
         true, false, {"q", " Open ", "Repair", "Void"}},
        {"fewer than six lines", std::string(kHeader) + "\r\n\r\nOpenCheckBox:=true\r\n=== Data_Start ===\r\nq\r\n",
         false, true, none, false},
        {"no data start", std::string(kHeader) + "\r\n\r\n" + kOpenSettings + "q\tOpen\r\n=== Data_End ===\r\n", true,
         false, none},
    };
    // The starting state is the opposite of what most files ask for, so a box or cell that the
    // load does not touch shows up as a difference.
    for (const auto& c : cases) {
        // Short and Scrap checked, and an old note, before every load.
        Form1->ShortCheckBox->Checked = true;
        Form1->ScrapCheckBox->Checked = true;
        Note(1, {"old", "Open", "Repair", "Void"});
        Note(2, {"old 2", "", "", ""});
        // Both buttons start enabled, so that a load which finds no notes can be seen to switch
        // them off.
        Form1->ModifyButton->Enabled = true;
        Form1->DeleteButton->Enabled = true;
        WriteNativeFile(Native("KeyInNoteData.dat"), c.file);
        Form1->LoadSaveKeyInNotes(false);
        EXPECT_EQ(Form1->OpenCheckBox->Checked.get(), c.open) << c.what;
        EXPECT_EQ(Form1->ShortCheckBox->Checked.get(), c.shortBox) << c.what;
        // The extra parentheses are needed: the preprocessor would otherwise split the macro's
        // arguments at the commas inside the braces.
        EXPECT_EQ(Row(1), (c.row1.empty() ? Cells{"", "", "", ""} : c.row1)) << c.what;
        // The second old note is gone in all cases, even for a refused file, so the grid is
        // cleared whether or not the file is accepted.
        EXPECT_EQ(Row(2), (Cells{"", "", "", ""})) << c.what;
        // The buttons are on when a note was loaded or the file was refused. They go off for a
        // file that was read but gave no notes, as in the case without a data start.
        EXPECT_EQ(Form1->DeleteButton->Enabled.get(), !c.row1.empty() || !c.read) << c.what;
        EXPECT_EQ(Form1->ModifyButton->Enabled.get(), !c.row1.empty() || !c.read) << c.what;
    }
}

TEST_F(KeyInNoteFile, LoadingSetsTheRememberedStatesAndTheCheckStateText) {
    // The values carry blanks around them to show that they are trimmed on loading. The notes part
    // is empty, so the Delete button must end up disabled.
    WriteNativeFile(Native("KeyInNoteData.dat"),
                    NoteFile(kHeader, std::string(kOpenSettings) + "OpenHint:= Void \r\nShortHint:=Copper Lees\r\n"
                                                                   "CheckState:=  Burnt",
                             ""));
    Form1->LoadSaveKeyInNotes(false);
    EXPECT_EQ(Form1->OpenCheckBox->Hint.get(), "Void");
    EXPECT_EQ(Form1->ShortCheckBox->Hint.get(), "Copper Lees");
    EXPECT_EQ(Form1->CheckState->Text.get(), "Burnt");
    EXPECT_FALSE(Form1->DeleteButton->Enabled);
    // The board load's refresh then puts the open kind's remembered state in.
    Form1->UpdateCheckStateList();
    EXPECT_EQ(Form1->CheckState->Text.get(), "Void");
}

// The grid's 65 rows are the heading and 64 notes. Note 65 needs more room, and one step of 32
// gives 97 rows, enough for 96 notes, so 80 fit without a second step.
TEST_F(KeyInNoteFile, EightyNotesGrowTheGridOnceThirtyTwoRows) {
    std::string notes;
    for (int i = 1; i <= 80; ++i) notes += "q" + std::to_string(i) + "\tOpen\tRepair\tVoid\r\n";
    WriteNativeFile(Native("KeyInNoteData.dat"), NoteFile(kHeader, kOpenSettings, notes));
    // An assertion that ends the test, since the row numbers below make sense just for this
    // starting size.
    ASSERT_EQ(grid->RowCount, 65);
    Form1->LoadSaveKeyInNotes(false);
    EXPECT_EQ(grid->RowCount, 97);
    EXPECT_EQ(grid->Cells[1][65], "q65");
    EXPECT_EQ(grid->Cells[1][80], "q80");
    // The added rows are numbered in column 0 up to the last one, including those that hold no
    // note.
    EXPECT_EQ(grid->Cells[0][96], "96");
    EXPECT_EQ(grid->Cells[1][81], "");
}

TEST_F(KeyInNoteFile, ReportWithoutNotes) {
    Platform::CurrentManualClock()->SetWallTime(1700000000);
    Form1->CreateKeyInNoteReport(0);   // no message
    // Without notes the headings and zero totals stay, the state lines drop out, and the list's
    // two rulers follow each other directly.
    const std::string expected = ReportHead(1700000000) +
        "BOARD NAME:  " + window->BoardFolder.str() + "\r\n\r\n" +
        "== OPEN ITEM ==     \tREPAIR\tSCRAP\tTOTAL\r\n"
        "  ( TOTAL )         \t0\t0\t0\r\n\r\n"
        "== SHORT ITEM ==    \tREPAIR\tSCRAP\tTOTAL\r\n"
        "  ( TOTAL )         \t0\t0\t0\r\n\r\n"
        "  ( SUM TOTAL )     \t0\t0\t0\r\n\r\n\r\n"
        "No\tKeyInData\tOpen/Short\tRepair/Scrap\tCheck Data\t\r\n"
        "==\t=========\t==========\t============\t==========\t\r\n"
        "==\t=========\t==========\t============\t==========\t\r\n";
    EXPECT_EQ(ReadNative(Native("KeyInNoteReport.txt")), expected);
}

// The board window's close saves changed notes; a note file that cannot be
// written keeps the window and the notes, and a later close saves them.
TEST_F(KeyInNoteFile, ANoteFileThatCannotBeWrittenKeepsTheWindowAndTheNotes) {
    Note(1, {"12 34", "Open", "Repair", "Void"});
    Form1->SetKeyInNotesChanged(true);
    std::filesystem::create_directory(Native("KeyInNoteData.dat"));   // no file can take its place
    // The box names the file with a backslash after the board folder, while the test itself
    // reaches the same file through its native path.
    ExpectBox("File Open Error.\n" + window->BoardFolder + "\\KeyInNoteData.dat", "Error Message");
    EXPECT_FALSE(window->CloseQuery());
    EXPECT_EQ(Row(1), (std::vector<std::string>{"12 34", "Open", "Repair", "Void"}));
    // The flag has to survive the failed save, as it is what makes the next close try again.
    EXPECT_TRUE(Form1->KeyInNotesChanged());
    // A failed note save also stops the report from being written.
    EXPECT_FALSE(std::filesystem::exists(Native("KeyInNoteReport.txt")));

    // The directory is empty, so remove can delete it and free the name for the real file.
    std::filesystem::remove(Native("KeyInNoteData.dat"));
    EXPECT_TRUE(window->CloseQuery());
    EXPECT_NE(ReadNative(Native("KeyInNoteData.dat")).find("\r\n12 34\tOpen\tRepair\tVoid\r\n"), std::string::npos);
    // The single note counts as one repair, no scrap and a total of one under its state.
    EXPECT_NE(ReadNative(Native("KeyInNoteReport.txt")).find("  Void              \t1\t0\t1\r\n"), std::string::npos);
    EXPECT_FALSE(Form1->KeyInNotesChanged());
}

TEST_F(KeyInNoteFile, DecliningToSaveThePointDataStillSavesTheNotes) {
    Note(1, {"U1.1", "Short", "Scrap", ""});
    Form1->SetKeyInNotesChanged(true);
    // This flag makes the close ask about the point data first. Answering No must neither cancel
    // the close nor skip the notes, which have their own flag.
    window->ApsChanged = true;
    Script::expectMessageBox(IDNO, [](const Script::MessageBoxCall& call) {
        // Pos counts from 1, so a result of 1 means that the text begins with these words.
        EXPECT_EQ(call.text.Pos("APS / PARTS Data"), 1);
    });
    EXPECT_TRUE(window->CloseQuery());
    EXPECT_NE(ReadNative(Native("KeyInNoteData.dat")).find("\r\nU1.1\tShort\tScrap\t\r\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(Native("KeyInNoteReport.txt")));
}

TEST_F(KeyInNoteFile, UnchangedNotesAreNotWrittenAtTheClose) {
    Note(1, {"U1.1", "Short", "Scrap", ""});
    // The flag alone decides whether the close saves: the grid does hold a note here, yet neither
    // the note file nor the report is created.
    Form1->SetKeyInNotesChanged(false);
    EXPECT_TRUE(window->CloseQuery());
    EXPECT_FALSE(std::filesystem::exists(Native("KeyInNoteData.dat")));
    EXPECT_FALSE(std::filesystem::exists(Native("KeyInNoteReport.txt")));
}

}  // namespace
