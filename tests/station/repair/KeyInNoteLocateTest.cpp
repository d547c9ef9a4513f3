// Key-in notes located on the board: the selected note run in the Key In
// window's mode with the cursor put back, the panel shown by the view items,
// a click on a note, and the board window's Up and Down keys while the panel
// shows.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/CursorPos.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Mouse.h"
#include "station/common/StatusPanels.h"
#include "station/repair/KeyInForm.h"
#include "station/repair/KeyInNoteGrid.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "tests/station/support/RepairBoardFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Flash;
using BoardFixture::RepairBoardTest;
using KeyInModes::Dedicated;
using KeyInModes::Universal;

class KeyInNoteLocate : public RepairBoardTest {
protected:
    void SetUp() override {
        RepairBoardTest::SetUp();
        if (!ParaForm) Application->CreateForm(ParaForm);
        if (!KeyInForm) Application->CreateForm(KeyInForm);
        // Channels 12 and 56 on net 5, channel 34 on net 9.
        Open({Flash({.x = 100, .y = 200, .halfX = 30, .net = 5}), Flash({.x = 300, .y = 400, .halfX = 30, .net = 9}),
              Flash({.x = 500, .y = 600, .halfX = 30, .net = 5})},
             {ApsPoint({.x = 100, .y = 200, .chnb = 12, .net = 5}), ApsPoint({.x = 300, .y = 400, .chnb = 34, .net = 9}),
              ApsPoint({.x = 500, .y = 600, .chnb = 56, .net = 5})},
             {});
        grid = Form1->KeyinNoteStringGrid;
        Form1->ClearKeyInNoteCells();
        Form1->SetKeyInNotesChanged(false);
        Status("-");
    }
    static AnsiString Status() { return Form1->StatusBar1->Panels[kStatusTextPanel]->Text; }
    static void Status(const char* text) { Form1->StatusBar1->Panels[kStatusTextPanel]->Text = text; }
    void Note(int row, const char* query, const char* kind, const char* disposition, const char* state) {
        grid->Cells[1][row] = query;
        grid->Cells[2][row] = kind;
        grid->Cells[3][row] = disposition;
        grid->Cells[4][row] = state;
    }
    void Select(int row) { grid->Selection = TGridRect{0, row, 4, row}; }
    // A left click on a note's query cell.
    void ClickRow(int row) {
        const TRect cell = grid->CellRect(1, row);
        const int x = (cell.Left + cell.Right) / 2;
        const int y = (cell.Top + cell.Bottom) / 2;
        Script::mouseDown(grid, mbLeft, x, y);
        Script::mouseUp(grid, mbLeft, x, y);
    }
    // The panel shown as Option > Layer Selection Window On/Off > Show Keyin Note does.
    void ShowPanel() {
        Form1->ShowKeyinNote3->Click();
        Application->ProcessMessages();
    }
    TMenuItem* Key(int tag) const {
        auto* item = new TMenuItem(window);
        item->Tag = tag;
        return item;
    }

    TStringGrid* grid = nullptr;
};

TEST_F(KeyInNoteLocate, TheSelectedNoteRunsInTheWindowsModeWithTheCursorPutBack) {
    Note(1, "12+34", "Short", "Repair", "");
    Note(2, "100+200", "Open", "Repair", "");
    const struct {
        int mode;
        int row;
        const char* status;
        const char* query;
    } cases[] = {
        {Dedicated, 1, "12 (Net::5)+34 (Net::9)+Short", "12+34"},
        {Universal, 2, "X100Y200 (Net::5)+X100Y200 (Net::5)+Open", "100+200"},
    };
    for (const auto& c : cases) {
        KeyInForm->Label1->Tag = c.mode;
        Select(c.row);
        SetCursorPos(7, 9);
        Form1->LocateSelectedKeyInNote();
        EXPECT_EQ(Status(), c.status) << c.mode;
        EXPECT_EQ(Form1->AddButton->Hint.get(), c.query) << c.mode;
        TPoint cursor;
        GetCursorPos(&cursor);
        EXPECT_EQ(cursor.x, 7);
        EXPECT_EQ(cursor.y, 9);
    }
    // An empty note locates nothing.
    Status("-");
    Select(3);
    Form1->LocateSelectedKeyInNote();
    EXPECT_EQ(Status(), "-");
}

TEST_F(KeyInNoteLocate, ShowingThePanelEnablesItAndLocatesTheSelectedNote) {
    Note(1, "12+34", "Short", "Scrap", "");
    Select(1);
    ShowPanel();
    EXPECT_TRUE(Form1->KeyinNotePanel->Visible);
    EXPECT_TRUE(Form1->KeyinNotePanel->Enabled);
    EXPECT_EQ(Status(), "12 (Net::5)+34 (Net::9)+Short");

    // The layer list takes the place: the panel goes, nothing is located.
    Status("-");
    Form1->ShowLayerName3->Click();
    EXPECT_FALSE(Form1->KeyinNotePanel->Visible);
    EXPECT_EQ(Status(), "-");
}

TEST_F(KeyInNoteLocate, AClickOnANoteLocatesItAndShowsItInTheControls) {
    Note(1, "56", "Open", "Repair", "Void");
    Note(2, "12+34", "Short", "Scrap", "Copper Lees");
    ShowPanel();
    Form1->UpdateCheckStateList();
    Status("-");
    ClickRow(2);
    EXPECT_EQ(grid->Row, 2);
    EXPECT_EQ(Status(), "12 (Net::5)+34 (Net::9)+Short");
    EXPECT_TRUE(Form1->ShortCheckBox->Checked);
    EXPECT_TRUE(Form1->ScrapCheckBox->Checked);
    EXPECT_EQ(Form1->CheckState->Text.get(), "Copper Lees");
    // The short items are listed; showing a note remembers no state.
    EXPECT_EQ(Form1->CheckState->Items->IndexOf("Copper Lees"), 1);
    EXPECT_EQ(Form1->ShortCheckBox->Hint.get(), "");
    EXPECT_TRUE(Form1->ModifyButton->Enabled);
    EXPECT_TRUE(Form1->DeleteButton->Enabled);
    EXPECT_FALSE(KeyInNoteGrid::ShowingNote(grid));

    // A click on an empty row turns the buttons off and locates nothing.
    Status("-");
    ClickRow(4);
    EXPECT_FALSE(Form1->ModifyButton->Enabled);
    EXPECT_FALSE(Form1->DeleteButton->Enabled);
    EXPECT_EQ(Status(), "-");
}

TEST_F(KeyInNoteLocate, UpAndDownInTheBoardWindowStepTheNotesAndShowEach) {
    Note(1, "12+34", "Short", "Scrap", "");
    Note(2, "56", "Open", "Repair", "Void");
    ShowPanel();
    grid->Row = 1;
    const struct {
        int tag;
        int row;
        const char* status;
        bool open;
    } steps[] = {
        {1, 2, "56 (Net::5)+56 (Net::5)+Open", true},
        {1, 1, "12 (Net::5)+34 (Net::9)+Short", false},   // past the last note: the first
        {-1, 1, "12 (Net::5)+34 (Net::9)+Short", false},
    };
    for (const auto& s : steps) {
        window->ShiftUp2Click(Key(s.tag));
        EXPECT_EQ(grid->Row, s.row) << s.tag;
        EXPECT_EQ(Status(), s.status) << s.tag;
        EXPECT_EQ(Form1->OpenCheckBox->Checked.get(), s.open) << s.tag;
    }
    EXPECT_FALSE(Form1->KeyInNotesChanged());   // stepping changes no note
}

}  // namespace
