// The key-in note panel's commands: the kind and disposition pairs, the
// check state list and the Add, Modify, Delete and Clear commands. Every
// change of a note marks the notes changed, which makes the board window's
// close save them.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/types/Clock.h"
#include "platform/system/text/SysText.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/KeyInItemLists.h"
#include "station/common/MessageRows.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInNoteGrid.h"
#include "station/shell/Form1.h"

using KeyInNoteGrid::CheckStateColumn;
using KeyInNoteGrid::DispositionColumn;
using KeyInNoteGrid::IsUsed;
using KeyInNoteGrid::KindColumn;
using KeyInNoteGrid::LastNoteColumn;
using KeyInNoteGrid::QueryColumn;
using KeyInNoteGrid::RowForQuery;
using KeyInNoteGrid::ShowingNote;

namespace {

// Setting a box below raises its click again; the wait lets those settle.
constexpr std::uint32_t kPairSettleMs = 50;

constexpr int kRowDel = 352;
constexpr int kRowAlreadyCreated = 1190;
constexpr int kRowReplaceQuestion = 1191;
constexpr int kRowAreYouSure = 1192;
constexpr int kRowClearData = 1193;
constexpr int kRowClearAll = 1194;

// Checks the clicked box of a pair and unchecks the other.
void CheckOnly(TCheckBox* clicked, TCheckBox* first, TCheckBox* second) {
    // Both boxes are cleared before the clicked one is set, so clicking a box that was already
    // checked leaves it checked: one of the pair stays chosen.
    first->Checked = false;
    second->Checked = false;
    clicked->Checked = true;
}

// The list's own search ignores case; a check state must match exactly.
bool HoldsExactly(const TStringList* items, const AnsiString& text) {
    for (int i = 0; i < items->Count; ++i)
        if ((*items)[i] == text) return true;
    return false;
}

void FocusBoard(TForm2* board) {
    if (!board->Focused()) board->SetFocus();
}

}  // namespace

void TForm1::OpenCheckBoxClick(TObject* Sender) {
    // Setting the boxes raises this handler again; the flag makes those inner calls return at once
    // instead of recursing.
    static bool running = false;
    auto* clicked = dynamic_cast<TCheckBox*>(Sender);
    if (!clicked || running) return;
    running = true;
    CheckOnly(clicked, OpenCheckBox, ShortCheckBox);
    // Must follow CheckOnly, since the list is chosen by whichever box is now checked.
    UpdateCheckStateList();
    Sleep(kPairSettleMs);
    running = false;
}

void TForm1::RepairCheckBoxClick(TObject* Sender) {
    // This pair has a flag of its own, so it does not block the open and short pair.
    static bool running = false;
    auto* clicked = dynamic_cast<TCheckBox*>(Sender);
    if (!clicked || running) return;
    running = true;
    CheckOnly(clicked, RepairCheckBox, ScrapCheckBox);
    Sleep(kPairSettleMs);
    running = false;
}

// The list's text set by the program is no choice of the user: it must not
// overwrite the state remembered for the kind.
void TForm1::SetCheckStateText(const AnsiString& text) {
    SettingCheckStateText = true;
    CheckState->Text = text;
    SettingCheckStateText = false;
}

void TForm1::CheckStateChange(TObject*) {
    // Text set by the program or shown from an existing note is not remembered, only text entered
    // while neither is the case.
    if (SettingCheckStateText || ShowingNote(KeyinNoteStringGrid)) return;
    // Each kind's box keeps its last check state in its Hint, where UpdateCheckStateList finds it
    // when the kind is chosen again.
    if (OpenCheckBox->Checked) OpenCheckBox->Hint = CheckState->Text;
    else if (ShortCheckBox->Checked) ShortCheckBox->Hint = CheckState->Text;
}

// Refills the list with the items of the checked kind, then brings back the state remembered for
// it. With neither box checked the list stays empty.
void TForm1::UpdateCheckStateList() {
    if (!KeyinNotePanel->Enabled) return;
    CheckState->Items->Clear();
    const KeyInItemLists items = ReadKeyInItemLists();
    const std::vector<AnsiString>* listed = OpenCheckBox->Checked    ? &items.open
                                            : ShortCheckBox->Checked ? &items.shorts
                                                                     : nullptr;
    if (listed)
        for (const AnsiString& item : *listed) CheckState->Items->Add(item);
    // While a note is showing, its own check state stays in the box; only the choices below it
    // change.
    if (ShowingNote(KeyinNoteStringGrid)) return;
    AnsiString remembered;
    if (OpenCheckBox->Checked) remembered = OpenCheckBox->Hint;
    else if (ShortCheckBox->Checked) remembered = ShortCheckBox->Hint;
    // A remembered state comes back only if the list still holds it exactly; otherwise the text is
    // cleared. It goes through SetCheckStateText so that clearing does not wipe the Hint.
    SetCheckStateText(HoldsExactly(CheckState->Items, remembered) ? remembered : AnsiString());
}

void TForm1::AddButtonClick(TObject*) {
    TForm2* board = ActiveBoardWindow();
    if (!board) return;
    TStringGrid* grid = KeyinNoteStringGrid;
    // The data to add is kept in the button's Hint; blanks alone count as none.
    const AnsiString query = AddButton->Hint.get().Trim();
    const AnsiString caption = MessageText(MessageRow::MessageCaption);
    if (query.IsEmpty()) {
        const AnsiString text = MessageText(MessageRow::KeyInData) + " == NULL      ";
        MessageBox(Handle, text.c_str(), caption.c_str(), MB_OK | MB_ICONSTOP);
        return;
    }
    bool found = false;
    // The row serves both cases: it is the existing note's when found is set, otherwise the one
    // the new note is written to.
    const int row = RowForQuery(grid, query, found);
    if (found) {
        // Off while the row moves to the existing note, and on again before the question is asked.
        KeyinNoteSelectEnabled = 0;
        grid->Row = row;
        // Also when the row was current already and no selection event came.
        KeyinNoteSelectEnabled = 1;
        const AnsiString text = MessageText(MessageRow::KeyInData) + " := " + query + MessageText(kRowAlreadyCreated) +
                                "\n\n" + MessageText(kRowReplaceQuestion);
        const int answer =
            MessageBox(Handle, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
        // No is the default button. Refusing leaves the cells as they were, with the existing note
        // as the current row.
        if (answer != IDYES) return;
    }
    grid->Cells[QueryColumn][row] = query;
    if (OpenCheckBox->Checked) grid->Cells[KindColumn][row] = MessageText(MessageRow::NoteOpen);
    else if (ShortCheckBox->Checked) grid->Cells[KindColumn][row] = MessageText(MessageRow::NoteShort);
    if (RepairCheckBox->Checked) grid->Cells[DispositionColumn][row] = MessageText(MessageRow::NoteRepair);
    else if (ScrapCheckBox->Checked) grid->Cells[DispositionColumn][row] = MessageText(MessageRow::NoteScrap);
    grid->Cells[CheckStateColumn][row] = CheckState->Text.get().Trim();
    // Switched on before the row is set, so that this move is made with selection enabled.
    KeyinNoteSelectEnabled = 1;
    grid->Row = row;
    ModifyButton->Enabled = true;
    DeleteButton->Enabled = true;
    FocusBoard(board);
    SetKeyInNotesChanged(true);
}

void TForm1::ModifyButtonClick(TObject*) {
    TForm2* board = ActiveBoardWindow();
    if (!board) return;
    TStringGrid* grid = KeyinNoteStringGrid;
    // Only the top row is changed when several are selected. The data itself in QueryColumn is
    // left alone.
    const int row = grid->Selection.get().Top;
    AnsiString kind, disposition;
    if (OpenCheckBox->Checked) kind = MessageText(MessageRow::NoteOpen);
    else if (ShortCheckBox->Checked) kind = MessageText(MessageRow::NoteShort);
    if (RepairCheckBox->Checked) disposition = MessageText(MessageRow::NoteRepair);
    else if (ScrapCheckBox->Checked) disposition = MessageText(MessageRow::NoteScrap);
    // Kind and disposition start as empty text, so a pair with neither box checked empties its
    // cell.
    grid->Cells[KindColumn][row] = kind;
    grid->Cells[DispositionColumn][row] = disposition;
    grid->Cells[CheckStateColumn][row] = CheckState->Text.get().Trim();
    SetKeyInNotesChanged(true);
    FocusBoard(board);
}

void TForm1::DeleteButtonClick(TObject*) {
    if (!ActiveBoardWindow()) return;
    TStringGrid* grid = KeyinNoteStringGrid;
    const TGridRect selection = grid->Selection;
    const int top = selection.Top;
    const int bottom = selection.Bottom;
    // Both ends are included: rows 3 to 5 are three notes.
    const int count = bottom - top + 1;
    const AnsiString data = MessageText(MessageRow::KeyInData);
    AnsiString text = MessageText(kRowDel) + " " + data + "\n\n No := " + IntToStr(top);
    // One row shows its number and data alone; two show both ends, as "3 ~ 4"; from three on, dots
    // stand between the first and last data.
    if (count > 1) text += " ~ " + IntToStr(bottom);
    text += "\n " + data + " := " + grid->Cells[QueryColumn][top];
    if (count > 2) text += " , .....";
    if (count > 1) text += " , " + grid->Cells[QueryColumn][bottom];
    text += "      \n\n" + MessageText(kRowAreYouSure);
    const AnsiString caption = MessageText(kRowDel) + "...";
    if (MessageBox(Handle, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
        return;

    // Closes the gap by copying each row from the one count places below. With notes in rows 1 to
    // 8 and rows 3 and 4 deleted, rows 3 to 6 take 5 to 8, and row 7 takes the blank row 9 and
    // ends the loop.
    const int rows = grid->RowCount;
    int row = top;
    for (; row < rows; ++row) {
        bool empty = true;
        for (int col = QueryColumn; col <= LastNoteColumn; ++col) {
            const int source = row + count;
            // Past the grid's end the source counts as blank, so the last rows are emptied rather
            // than read out of range.
            const AnsiString cell = source < rows ? grid->Cells[col][source] : AnsiString();
            grid->Cells[col][row] = cell;
            if (!cell.Trim().IsEmpty()) empty = false;
        }
        if (empty) break;
    }
    // The loop stops at the first row left blank, but up to count - 1 rows after it still hold
    // notes already moved up. In the example above that is row 8.
    for (int r = row + 1; r < row + count && r < rows; ++r)
        for (int col = QueryColumn; col <= LastNoteColumn; ++col) grid->Cells[col][r] = "";

    // The top row now holds the note that moved up, or nothing if the last ones were deleted; the
    // two commands stay enabled only in the first case.
    const bool stillUsed = IsUsed(grid, top);
    ModifyButton->Enabled = stillUsed;
    DeleteButton->Enabled = stillUsed;
    SetKeyInNotesChanged(true);
    LocateSelectedKeyInNote();
}

void TForm1::ClearAllKeyinNoteDataClick(TObject*) {
    const AnsiString text = MessageText(kRowClearAll) + "      \n\n" + MessageText(kRowAreYouSure);
    const AnsiString caption = MessageText(kRowClearData);
    if (MessageBox(Handle, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
        return;
    TStringGrid* grid = KeyinNoteStringGrid;
    // Starts at 1, so row 0 is kept. The rows are blanked and not removed, which leaves the grid's
    // size as it was.
    for (int row = 1; row < grid->RowCount; ++row)
        for (int col = QueryColumn; col <= LastNoteColumn; ++col) grid->Cells[col][row] = "";
    SetKeyInNotesChanged(true);
}
