// The key-in note panel's grid: a selected note shown in the panel's
// controls and located on the board, and a located query made a note.
#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/CursorPos.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/types/Clock.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/KeyInState.h"
#include "station/common/MessageRows.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInNoteGrid.h"
#include "station/shell/Form1.h"

using KeyInNoteGrid::CheckStateColumn;
using KeyInNoteGrid::DispositionColumn;
using KeyInNoteGrid::IsUsed;
using KeyInNoteGrid::KindColumn;
using KeyInNoteGrid::QueryColumn;
using KeyInNoteGrid::RowForQuery;
using KeyInNoteGrid::SetShowingNote;

namespace {

// Lets the click events raised by checking the boxes settle.
constexpr std::uint32_t kShowSettleMs = 10;
constexpr int kGridMargin = 3;

void CheckIfNot(TCheckBox* box) {
    if (!box->Checked) box->Checked = true;
}

}  // namespace

// A click on a note runs its query on the board and shows the note in the panel's controls; a
// click on an unused row only turns the two buttons off.
void TForm1::KeyinNoteStringGridMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    TStringGrid* grid = KeyinNoteStringGrid;
    const int row = grid->Selection.get().Top;
    const bool used = IsUsed(grid, row);
    ModifyButton->Enabled = used;
    DeleteButton->Enabled = used;
    if (!used) return;
    SetShowingNote(grid, true);
    LocateSelectedKeyInNote();
    ShowKeyInNoteRow(row);
    // ShowKeyInNoteRow clears the mark at its end, but not when it returns early, so it is cleared
    // here as well.
    SetShowingNote(grid, false);
}

// A KeyinNoteSelectEnabled other than 1 holds back just one selection, because it is set to 1
// again each time. Code that moves the row and wants the note shown sets it to 1 first.
void TForm1::KeyinNoteStringGridSelectCell(TObject*, int, int ARow, bool&) {
    if (KeyinNoteSelectEnabled == 1) ShowKeyInNoteRow(ARow);
    KeyinNoteSelectEnabled = 1;
}

// The wheel would scroll the notes away from the selected one.
void TForm1::KeyinNoteStringGridMouseWheelDown(TObject*, TShiftState, TPoint, bool& Handled) { Handled = true; }
void TForm1::KeyinNoteStringGridMouseWheelUp(TObject*, TShiftState, TPoint, bool& Handled) { Handled = true; }

void TForm1::KeyinNotePanelResize(TObject*) {
    TStringGrid* grid = KeyinNoteStringGrid;
    grid->Left = kGridMargin;
    // A margin on both sides: a panel 300 wide gives a grid of 294.
    grid->Width = KeyinNotePanel->Width - 2 * kGridMargin;
    grid->Height = KeyinNotePanel->Height - grid->Top - kGridMargin;
}

// Copies a note from the grid into the panel's controls. Rows outside the grid or without a query
// are ignored before the showing mark is touched.
void TForm1::ShowKeyInNoteRow(int row) {
    // These last from call to call. Should setting a control lead back here for the same row, the
    // inner call returns at once; one for another row is carried out.
    static int lastRow = -1;
    static bool busy = false;
    TStringGrid* grid = KeyinNoteStringGrid;
    if (row < 0 || row >= grid->RowCount) return;
    if (grid->Cells[QueryColumn][row].Trim().IsEmpty()) return;
    if (busy && row == lastRow) return;
    SetShowingNote(grid, true);
    lastRow = row;
    busy = true;

    const AnsiString query = grid->Cells[QueryColumn][row];
    if (query != AddButton->Hint.get()) AddButton->Hint = query;
    const AnsiString kind = grid->Cells[KindColumn][row];
    // Kind and disposition are recognised by the captions of the boxes, so they must be in the
    // language shown. A text that matches neither box leaves both as they are.
    if (kind == OpenCheckBox->Caption.get()) CheckIfNot(OpenCheckBox);
    else if (kind == ShortCheckBox->Caption.get()) CheckIfNot(ShortCheckBox);
    const AnsiString disposition = grid->Cells[DispositionColumn][row];
    if (disposition == RepairCheckBox->Caption.get()) CheckIfNot(RepairCheckBox);
    else if (disposition == ScrapCheckBox->Caption.get()) CheckIfNot(ScrapCheckBox);
    const AnsiString state = grid->Cells[CheckStateColumn][row];
    if (state != CheckState->Text.get()) SetCheckStateText(state);

    // The wait comes before the mark is cleared, so that it still covers those events.
    Sleep(kShowSettleMs);
    SetShowingNote(grid, false);
    busy = false;
}

void TForm1::LocateSelectedKeyInNote() {
    TForm2* board = ActiveBoardWindow();
    if (!board) return;
    TPoint cursor;
    // The pointer is noted before the key-in runs and put back after it, so that it stays over the
    // grid even if the key-in moves it.
    GetCursorPos(&cursor);
    TStringGrid* grid = KeyinNoteStringGrid;
    const int row = grid->Selection.get().Top;
    // A selection outside the grid gives an empty query: no key-in is run, but the board still
    // gets the focus.
    const AnsiString query = row >= 0 && row < grid->RowCount ? grid->Cells[QueryColumn][row] : AnsiString();
    if (!query.Trim().IsEmpty()) {
        board->RunKeyIn(query, KeyInMode());
        AddButton->Hint = query;
        SetCursorPos(cursor.x, cursor.y);
    }
    if (!board->Focused()) board->SetFocus();
}

// Makes the query in the Add button's hint a note, or selects the note it already has. Without a
// board or a query nothing changes.
void TForm1::SelectKeyInNote(bool open) {
    TForm2* board = ActiveBoardWindow();
    if (!board) return;
    const AnsiString query = AddButton->Hint.get().Trim();
    if (query.IsEmpty()) return;
    TCheckBox* kindBox = open ? OpenCheckBox : ShortCheckBox;
    kindBox->Checked = true;
    // The kind box's hint supplies the check state, which the new note takes from the CheckState
    // control further down.
    SetCheckStateText(kindBox->Hint.get().Trim());
    ModifyButton->Enabled = true;
    DeleteButton->Enabled = true;

    TStringGrid* grid = KeyinNoteStringGrid;
    bool found = false;
    const int row = RowForQuery(grid, query, found);
    if (found) {
        // An existing note is selected but not rewritten, so the notes are not marked as changed.
        KeyinNoteSelectEnabled = 1;
        grid->Row = row;
        return;
    }
    grid->Cells[QueryColumn][row] = query;
    if (grid->Cells[KindColumn][row].IsEmpty())
        grid->Cells[KindColumn][row] = MessageText(open ? MessageRow::NoteOpen : MessageRow::NoteShort);
    RepairCheckBox->Checked = true;
    grid->Cells[DispositionColumn][row] = MessageText(MessageRow::NoteRepair);
    grid->Cells[CheckStateColumn][row] = CheckState->Text.get().Trim();
    KeyinNoteSelectEnabled = 1;
    // The row is selected only once its cells are filled, because showing it reads them.
    grid->Row = row;
    if (!board->Focused()) board->SetFocus();
    // Without this mark SaveChangedKeyInNotes would skip the new note.
    SetKeyInNotesChanged(true);
}
