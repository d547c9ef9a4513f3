// The key-in note file of a board with its backups, and the note report.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Script.h"
#include "platform/system/Clock.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "tests/station/support/RepairBoardFixture.h"
#include "tests/support/NativeFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace BoardFixture;

// Checks that key-in notes go from the main window's grid to a file in the board folder and back,
// that earlier saves stay as numbered backups, and that a report tallies the notes. Tests start
// with a board of one flash open, run the form's save, load or report code, then compare the
// file's text. Notes begin at grid row 1, with their four fields in columns 1 to 4.
class KeyInNoteFile : public RepairBoardTest {
protected:
    void SetUp() override {
        RepairBoardTest::SetUp();
        if (!ParaForm) Application->CreateForm(ParaForm);
        Open({Flash({.x = 100, .y = 100, .halfX = 10, .net = 1})}, {}, {});
        Form1->KeyinNotePanel->Enabled = true;
        grid = Form1->KeyinNoteStringGrid;
    }
    std::string Native(const char* name) const { return folder.native + "/" + name; }

    TStringGrid* grid = nullptr;
};

constexpr const char* kEmptySave =
    "*** Key In Note Data ***\r\n\r\n"
    "OpenCheckBox:=true\r\nShortCheckBox:=false\r\nRepairCheckBox:=true\r\nScrapCheckBox:=false\r\n"
    "OpenHint:=\r\nShortHint:=\r\nCheckState:=\r\n\r\n"
    "=== Data_Start ===\r\n=== Data_End ===\r\n";

TEST_F(KeyInNoteFile, EmptySaveWritesTwelveLines) {
    Form1->LoadSaveKeyInNotes(true);
    EXPECT_EQ(ReadNative(Native("KeyInNoteData.dat")), kEmptySave);
}

TEST_F(KeyInNoteFile, SevenSavesKeepTheFirstInBackupSixAndTheSixthInBackupOne) {
    // Each save moves the older files up one number, so after save n backup k holds save n - k:
    // with n = 7, bak1 holds save 6 and bak6 holds save 1. Fewer than seven saves would leave bak6
    // unfilled. The hint lands in the OpenHint line and so marks each save.
    for (int save = 1; save <= 7; ++save) {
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
    // Only the first field is filled, so the saved row must still carry three tabs for its empty
    // cells.
    grid->Cells[1][2] = "U1.1";
    Form1->LoadSaveKeyInNotes(true);
    // The end marker directly after the second note also proves that the grid's empty rows are not
    // written.
    EXPECT_NE(ReadNative(Native("KeyInNoteData.dat"))
                  .find("=== Data_Start ===\r\n12 34\tOpen\tRepair\tVoid\r\nU1.1\t\t\t\r\n=== Data_End ===\r\n"),
              std::string::npos);
    // Without this, the checks after the load would pass on the cells typed above.
    Form1->ClearKeyInNoteCells();
    Form1->LoadSaveKeyInNotes(false);
    EXPECT_EQ(grid->Cells[4][1], "Void");
    EXPECT_EQ(grid->Cells[1][2], "U1.1");
    EXPECT_TRUE(Form1->DeleteButton->Enabled);
}

TEST_F(KeyInNoteFile, ReportWithAFixedClock) {
    Platform::CurrentManualClock()->SetWallTime(1700000000);
    const char* notes[][4] = {
        {"1 2", "Open", "Repair", "Void"}, {"3 4", "Open", "Scrap", "Void"}, {"5 6", "Short", "", "Copper Lees"},
        {"7 8", "Open", "Repair", "Burnt"}, {"9 10", "Open", "Repair", "A state of 25 characters."},
    };
    for (int i = 0; i < 5; ++i)
        for (int col = 1; col <= 4; ++col) grid->Cells[col][i + 1] = notes[i][col - 1];
    // Registered before the click, because the report command opens the box and needs its answer
    // while it runs.
    Script::expectMessageBox(IDOK, [this](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.caption, "Create Report");
        EXPECT_EQ(call.text, "Save Report To :\n\n" + window->BoardFolder + "\\KeyInNoteReport.txt      ");
    });
    Form1->CreateNoteReport1Click(nullptr);
    std::time_t t = 1700000000;
    std::tm local {};
    // The report gives local time, so the expected date is converted the same way and holds in any
    // time zone.
    localtime_r(&t, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y/%m/%d %H:%M:%S", &local);
    // A note without Repair counts as scrap: the blank third one gives Copper Lees 0, 1, 1, though
    // its list line stays blank. Open has 3 repairs and 1 scrap, so the sum is 3, 2, 5. States are
    // padded to a width, and longer ones run over uncut.
    const std::string expected = std::string("REPORT DATE: ") + date + "\r\n" +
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

}  // namespace
