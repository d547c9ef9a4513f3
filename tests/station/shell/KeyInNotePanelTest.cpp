// The key-in note panel on the real main window over an open board: the kind
// and disposition pairs, the check state list, the Add, Modify, Delete and
// Clear commands with their questions, notes made from located queries, and
// the panel's menu opened from the grid.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Memo.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"
#include "platform/script/Script.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "tests/station/support/RepairBoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using BoardFixture::ExpectBox;
using BoardFixture::Flash;
using BoardFixture::RepairBoardTest;
using Note = std::array<const char*, 4>;

class KeyInNotePanel : public RepairBoardTest {
protected:
    void SetUp() override {
        RepairBoardTest::SetUp();
        // Its memos hold the check states offered for opens and shorts, so the panel's list
        // depends on this form being there.
        if (!ParaForm) Application->CreateForm(ParaForm);
        // One pad and no test points: enough for an open board window, though a note's query finds
        // nothing to locate on it.
        Open({Flash({.x = 100, .y = 100, .halfX = 10, .net = 1})}, {}, {});
        Form1->KeyinNotePanel->Enabled = true;
        // Cleared last, so the flag a test reads afterwards comes from its own commands.
        Form1->SetKeyInNotesChanged(false);
        grid = Form1->KeyinNoteStringGrid;
    }

    // Row 0 and column 0 are left to the headings and the row numbers, so note i goes to row i + 1
    // and its four texts to columns 1 to 4. The cells are written directly, which does not mark
    // the notes as changed, and rows beyond those given keep their content.
    void Fill(const std::vector<Note>& notes) {
        for (std::size_t i = 0; i < notes.size(); ++i)
            for (int col = 1; col <= 4; ++col) grid->Cells[col][static_cast<int>(i) + 1] = notes[i][col - 1];
    }
    std::string Cell(int col, int row) const { return grid->Cells[col][row].str(); }
    std::vector<std::string> Row(int row) const {
        return {Cell(1, row), Cell(2, row), Cell(3, row), Cell(4, row)};
    }
    // The rectangle is given as left, top, right, bottom, so this selects whole rows, number
    // column included.
    void Select(int top, int bottom) { grid->Selection = TGridRect{0, top, 4, bottom}; }

    TStringGrid* grid = nullptr;
};

TEST_F(KeyInNotePanel, ShortWhileOpenLeavesOnlyShortWithTheShortItems) {
    ASSERT_TRUE(Form1->OpenCheckBox->Checked);
    Form1->ShortCheckBox->Checked = true;
    EXPECT_FALSE(Form1->OpenCheckBox->Checked);
    EXPECT_TRUE(Form1->ShortCheckBox->Checked);
    // The list is exchanged along with the kind: its length now matches the memo of the short
    // items.
    EXPECT_EQ(Form1->CheckState->Items->Count, ParaForm->ShortItemMemo->Lines->Count);
    EXPECT_EQ((*Form1->CheckState->Items)[2], "Inner Layer Short");
    // A click on the checked box unchecks it, and the pair checks it again.
    Form1->ShortCheckBox->Checked = false;
    // One box of the pair is always checked, so unchecking the current one has no effect.
    EXPECT_TRUE(Form1->ShortCheckBox->Checked);
    EXPECT_FALSE(Form1->OpenCheckBox->Checked);
}

TEST_F(KeyInNotePanel, RepairAndScrapArePairedWithoutTouchingTheList) {
    // Filled first, so that the equal count at the end compares a real list and not two empty
    // ones.
    Form1->UpdateCheckStateList();
    const int items = Form1->CheckState->Items->Count;
    Form1->ScrapCheckBox->Checked = true;
    EXPECT_FALSE(Form1->RepairCheckBox->Checked);
    EXPECT_TRUE(Form1->ScrapCheckBox->Checked);
    EXPECT_EQ(Form1->CheckState->Items->Count, items);
}

TEST_F(KeyInNotePanel, RememberedStateComesBackAndOneNoLongerListedIsEmptied) {
    Form1->UpdateCheckStateList();
    // Setting the text also stores it in the hint of the checked kind's box, which serves as that
    // kind's memory.
    Form1->CheckState->Text = "Void";
    EXPECT_EQ(Form1->OpenCheckBox->Hint.get(), "Void");
    Form1->ShortCheckBox->Checked = true;
    // Shorts have their own memory, still empty here; the text chosen for opens must not carry
    // over.
    EXPECT_EQ(Form1->CheckState->Text.get(), "");
    Form1->OpenCheckBox->Checked = true;
    EXPECT_EQ(Form1->CheckState->Text.get(), "Void");

    // Other case is another state.
    Form1->OpenCheckBox->Hint = "void";
    Form1->UpdateCheckStateList();
    EXPECT_EQ(Form1->CheckState->Text.get(), "");

    // The emptied text did not overwrite what was remembered.
    EXPECT_EQ(Form1->OpenCheckBox->Hint.get(), "void");
    // The remembered state is right again, so the empty text below can come only from its removal
    // from the memo.
    Form1->OpenCheckBox->Hint = "Void";
    ParaForm->OpenItemMemo->Lines->Delete(ParaForm->OpenItemMemo->Lines->IndexOf("Void"));
    Form1->UpdateCheckStateList();
    EXPECT_EQ(Form1->CheckState->Text.get(), "");
}

TEST_F(KeyInNotePanel, AddWithoutQueryStops) {
    // The Add button's hint carries the query to be noted. Blanks alone count as no query, so the
    // stop message appears.
    Form1->AddButton->Hint = "   ";
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, "Keyin Data == NULL      ");
        EXPECT_EQ(call.caption, "Message...");
        EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONSTOP));
    });
    Form1->AddButtonClick(Form1->AddButton);
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_FALSE(Form1->KeyInNotesChanged());
}

TEST_F(KeyInNotePanel, AddOverAnExistingNoteAsksBeforeReplacing) {
    const struct { int answer; std::vector<std::string> row3; bool changed; } cases[] = {
        {IDYES, {"12 34", "Short", "Scrap", "Copper Lees"}, true},
        {IDNO, {"12 34", "Open", "Repair", "Void"}, false},
    };
    for (const auto& c : cases) {
        // The grid and the flag are reset for each answer, because the Yes of the first pass has
        // replaced row 3.
        Form1->ClearKeyInNoteCells();
        Form1->SetKeyInNotesChanged(false);
        // The matching note stands in row 3, between others, so a replacement in the wrong row
        // would show.
        Fill({{"1 2", "Open", "Repair", ""}, {"5 6", "Open", "Repair", ""}, {"12 34", "Open", "Repair", "Void"},
              {"7 8", "Open", "Repair", ""}});
        Form1->ShortCheckBox->Checked = true;
        Form1->ScrapCheckBox->Checked = true;
        Form1->CheckState->Text = " Copper Lees ";
        // The blanks around the query and the state are trimmed: " 12 34 " matches the cell "12
        // 34", and "Copper Lees" is stored without them.
        Form1->AddButton->Hint = " 12 34 ";
        Script::expectMessageBox(c.answer, [](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, "Keyin Data := 12 34is Already Created\n\nAre You Sure Replace This Data???");
            EXPECT_EQ(call.caption, "Message...");
            EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONEXCLAMATION));
            // No is preselected, so pressing Enter by habit does not overwrite a note.
            EXPECT_EQ(call.preselected, IDNO);
        });
        Form1->AddButtonClick(Form1->AddButton);
        EXPECT_EQ(Row(3), c.row3) << c.answer;
        // Row 5 is the first free one; the replaced note must not be added there a second time.
        EXPECT_EQ(Cell(1, 5), "") << c.answer;
        EXPECT_EQ(Form1->KeyInNotesChanged(), c.changed) << c.answer;
    }
}

TEST_F(KeyInNotePanel, AddToAFullGridGrowsByThirtyTwoNumberedRows) {
    // A query in each of the 64 note rows leaves no free one, so the next Add must extend the
    // grid.
    for (int row = 1; row <= 64; ++row) grid->Cells[1][row] = ("q" + std::to_string(row)).c_str();
    Form1->AddButton->Hint = "65 66";
    Form1->AddButtonClick(Form1->AddButton);
    // The heading row and 64 notes make 65 rows; 32 more make 97, so the last number is 96.
    EXPECT_EQ(grid->RowCount, 97);
    EXPECT_EQ(Cell(0, 65), "65");
    EXPECT_EQ(Cell(0, 96), "96");
    EXPECT_EQ(Cell(1, 65), "65 66");
    EXPECT_EQ(Cell(2, 65), "Open");
    EXPECT_EQ(Cell(3, 65), "Repair");
    // The new note becomes the current row, which is why Modify and Delete are usable straight
    // away.
    EXPECT_EQ(grid->Row, 65);
    EXPECT_TRUE(Form1->ModifyButton->Enabled);
    EXPECT_TRUE(Form1->DeleteButton->Enabled);
    EXPECT_TRUE(Form1->KeyInNotesChanged());
}

TEST_F(KeyInNotePanel, ModifyWritesTheControlsIntoTheSelectedNote) {
    Fill({{"1 2", "Open", "Repair", "Void"}, {"3 4", "Open", "Repair", "Void"}});
    // Row 2 is selected, not the first, so the check of row 1 further down shows that Modify keeps
    // to the selection.
    Select(2, 2);
    Form1->RepairCheckBox->Checked = false;   // the pair checks it again
    Form1->ScrapCheckBox->Checked = true;
    Form1->ShortCheckBox->Checked = true;
    Form1->CheckState->Text = " Tast-Key N.G ";
    Form1->ModifyButtonClick(Form1->ModifyButton);
    // The query in column 1 stays as it was; Modify replaces the kind, the disposition and the
    // state, the last one trimmed.
    EXPECT_EQ(Row(2), (std::vector<std::string>{"3 4", "Short", "Scrap", "Tast-Key N.G"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1 2", "Open", "Repair", "Void"}));
    EXPECT_TRUE(Form1->KeyInNotesChanged());
}

TEST_F(KeyInNotePanel, DeletingRowsTwoToFourOfSixMovesTheRestUp) {
    Fill({{"a", "Open", "", ""}, {"b", "", "", ""}, {"c", "", "", ""}, {"d", "", "", ""}, {"e", "Short", "", "x"},
          {"f", "", "Scrap", ""}});
    // Rows 2 to 4 go, so "e" moves from row 5 to row 2 and "f" from row 6 to row 3, and rows 4 to
    // 6 end up empty.
    Select(2, 4);
    Script::expectMessageBox(IDYES, [](const Script::MessageBoxCall& call) {
        // Three or more rows are named by the first and last query with dots between them; two are
        // listed side by side, and a single one stands alone without a range.
        EXPECT_EQ(call.text, "Del Keyin Data\n\n No := 2 ~ 4\n Keyin Data := b , ..... , d      \n\nAre Yor Sure???");
        EXPECT_EQ(call.caption, "Del...");
        EXPECT_EQ(call.preselected, IDNO);
    });
    // The selected note, "e" now, is located on the board, which has no test points.
    ExpectBox("APS Data not found...", "Error Message");
    Form1->DeleteButtonClick(Form1->DeleteButton);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"a", "Open", "", ""}));
    EXPECT_EQ(Row(2), (std::vector<std::string>{"e", "Short", "", "x"}));
    EXPECT_EQ(Row(3), (std::vector<std::string>{"f", "", "Scrap", ""}));
    for (int row = 4; row <= 6; ++row) EXPECT_EQ(Row(row), (std::vector<std::string>{"", "", "", ""})) << row;
    // The selection now rests on "e", a filled row, so Delete stays usable.
    EXPECT_TRUE(Form1->DeleteButton->Enabled);
    EXPECT_TRUE(Form1->KeyInNotesChanged());
}

TEST_F(KeyInNotePanel, DeletingTheOnlyNoteTurnsTheButtonsOff) {
    Fill({{"only", "Open", "Repair", ""}});
    // Switched on by hand, so that finding the buttons off afterwards proves a change and not
    // their starting state.
    Form1->ModifyButton->Enabled = true;
    Form1->DeleteButton->Enabled = true;
    Select(1, 1);
    Script::expectMessageBox(IDYES, "Del Keyin Data\n\n No := 1\n Keyin Data := only      \n\nAre Yor Sure???");
    Form1->DeleteButtonClick(Form1->DeleteButton);
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_FALSE(Form1->ModifyButton->Enabled);
    EXPECT_FALSE(Form1->DeleteButton->Enabled);
}

TEST_F(KeyInNotePanel, DeleteAnsweredNoChangesNothing) {
    Fill({{"a", "", "", ""}, {"b", "", "", ""}});
    Select(1, 2);
    Script::expectMessageBox(IDNO, "Del Keyin Data\n\n No := 1 ~ 2\n Keyin Data := a , b      \n\nAre Yor Sure???");
    Form1->DeleteButtonClick(Form1->DeleteButton);
    EXPECT_EQ(Cell(1, 1), "a");
    EXPECT_EQ(Cell(1, 2), "b");
    // The flag stays clear too, so leaving the board would not offer to save notes that did not
    // change.
    EXPECT_FALSE(Form1->KeyInNotesChanged());
}

TEST_F(KeyInNotePanel, ClearAllEmptiesEveryNoteAndKeepsTheNumbers) {
    Fill({{"a", "Open", "Repair", "Void"}, {"b", "", "", ""}});
    Script::expectMessageBox(IDYES, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, "Clear All Keyin Data      \n\nAre Yor Sure???");
        EXPECT_EQ(call.caption, "Clear Data");
    });
    Form1->ClearAllKeyinNoteDataClick(nullptr);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"", "", "", ""}));
    // The row numbers in column 0 survive, and the grid keeps its 65 rows: the cells are emptied,
    // not removed.
    EXPECT_EQ(Cell(0, 2), "2");
    EXPECT_EQ(grid->RowCount, 65);
    EXPECT_TRUE(Form1->KeyInNotesChanged());
}

TEST_F(KeyInNotePanel, AutoCreatedShortIsARepairedShortInTheFirstFreeRow) {
    Fill({{"1 2", "Open", "Repair", ""}});
    // The short box's hint supplies the state of the created note, trimmed like a typed one.
    Form1->ShortCheckBox->Hint = " Copper Lees ";
    // Checked beforehand to show that the created note does not take over the disposition on the
    // panel: it is written as Repair and the boxes follow.
    Form1->ScrapCheckBox->Checked = true;
    Form1->AddButton->Hint = "5 9";
    // With false the query in the Add button's hint becomes a note in the first free row, without
    // any question.
    Form1->SelectKeyInNote(false);
    EXPECT_EQ(Row(2), (std::vector<std::string>{"5 9", "Short", "Repair", "Copper Lees"}));
    EXPECT_TRUE(Form1->ShortCheckBox->Checked);
    EXPECT_TRUE(Form1->RepairCheckBox->Checked);
    EXPECT_EQ(grid->Row, 2);
    EXPECT_TRUE(Form1->KeyInNotesChanged());
}

TEST_F(KeyInNotePanel, LocatedQueryWithANoteInAnotherRowMakesItCurrentUnchanged) {
    Fill({{"1 2", "Open", "Repair", ""}, {"5 9", "Short", "Scrap", "Copper Lees"}});
    // Placed on the other note first, so that the move to row 2 can be seen.
    grid->Row = 1;
    Form1->AddButton->Hint = "5 9";
    // With true the call is for a query located by the user: a note that already holds it is made
    // current and left as written.
    Form1->SelectKeyInNote(true);
    EXPECT_EQ(grid->Row, 2);
    EXPECT_EQ(Row(2), (std::vector<std::string>{"5 9", "Short", "Scrap", "Copper Lees"}));
    // The row is shown: its own kind and disposition are checked.
    EXPECT_TRUE(Form1->ShortCheckBox->Checked);
    EXPECT_TRUE(Form1->ScrapCheckBox->Checked);
    EXPECT_EQ(Form1->CheckState->Text.get(), "Copper Lees");
    // Showing a note sets the same controls an edit uses, and that alone must not count as a
    // change.
    EXPECT_FALSE(Form1->KeyInNotesChanged());
}

TEST_F(KeyInNotePanel, WheelOverTheGridScrollsNothing) {
    for (int row = 1; row <= 64; ++row) grid->Cells[1][row] = "q";
    const int top = grid->TopRow;
    grid->Row = 1;
    // Two notches down and one up: if the wheel worked, the grid would stand one notch lower and
    // not be back where it began.
    Script::mouseWheel(grid, -120, 10, 30);
    Script::mouseWheel(grid, -120, 10, 30);
    Script::mouseWheel(grid, 120, 10, 30);
    EXPECT_EQ(grid->TopRow, top);
    EXPECT_EQ(grid->Row, 1);
}

TEST_F(KeyInNotePanel, EditsDoNothingWithoutABoardWindow) {
    Fill({{"a", "Open", "Repair", ""}});
    // The board window is deleted behind the panel's back; the fixture's pointer is cleared so
    // nothing goes on using the freed window.
    delete window;
    window = nullptr;
    Application->ProcessMessages();
    Form1->AddButton->Hint = "b";
    Form1->AddButtonClick(Form1->AddButton);
    Select(1, 1);
    // No question is scripted, so Delete has to turn back before it asks.
    Form1->DeleteButtonClick(Form1->DeleteButton);
    Form1->SelectKeyInNote(true);
    EXPECT_EQ(Cell(1, 1), "a");
    // Neither Add nor the located query may have written "b" into the free row.
    EXPECT_EQ(Cell(1, 2), "");
}

// The panel's menu opens where a user right-clicks it: on the grid.
TEST_F(KeyInNotePanel, ARightClickOnTheGridOpensThePanelsMenu) {
    Form1->ShowKeyinNote3->Click();
    ASSERT_TRUE(Form1->KeyinNotePanel->Visible.get());
    ASSERT_TRUE(Form1->KeyinNotePanel->Enabled.get());
    TStringGrid* grid = Form1->KeyinNoteStringGrid;
    // The click goes through the screen position, as a user's would, so the window found under the
    // pointer decides which menu opens.
    Script::clickOnScreen(grid, mbRight, 10, grid->Height / 2);
    EXPECT_TRUE(Form1->KeyinNotePopupMenu->Showing());
    // The grid was clicked, yet the menu is reported for the panel that holds it: a menu handler
    // that reads this component gets the panel and not the grid.
    EXPECT_EQ(Form1->KeyinNotePopupMenu->PopupComponent, Form1->KeyinNotePanel);
    const std::vector<std::string> shown = Script::screenPopupMenu();
    // An entry is looked up among those on screen, which shows that the menu was drawn with its
    // items and not merely marked as showing.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Create Report"), shown.end());
}

}  // namespace
