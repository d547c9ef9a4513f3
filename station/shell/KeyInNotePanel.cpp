/*
 * Lets callers work the key-in note panel without handling the main window's controls. The current
 * query is kept in the Add button's hint, which SetCurrentKeyInQuery writes and the reset empties.
 * Controls are tested before use, so without a main window the calls do nothing or return false or
 * an empty text.
 */
#include "station/common/KeyInNotePanel.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"
#include "station/shell/Form1.h"

#include <algorithm>

namespace {

constexpr int kFirstNoteRow = 1;
constexpr int kQueryColumn = 1;

// Column 0 holds the row numbers; the note columns follow.
bool FirstNoteRowBlank(TStringGrid* grid) {
    if (grid->RowCount <= kFirstNoteRow) return true;
    for (int col = 1; col < grid->ColCount; ++col)
        if (!grid->Cells[col][kFirstNoteRow].Trim().IsEmpty()) return false;
    return true;
}

}  // namespace

void ResetKeyInNotePanel() {
    if (!Form1 || !Form1->KeyinNotePanel) return;
    const bool shown = Form1->ShowKeyinNote3 && Form1->ShowKeyinNote3->Checked;
    Form1->KeyinNotePanel->Visible = shown;
    Form1->KeyinNotePanel->Enabled = shown;
    SetCurrentKeyInQuery("");
    if (Form1->KeyinNoteStringGrid && FirstNoteRowBlank(Form1->KeyinNoteStringGrid)) {
        if (Form1->ModifyButton) Form1->ModifyButton->Enabled = false;
        if (Form1->DeleteButton) Form1->DeleteButton->Enabled = false;
    }
}

void SetCurrentKeyInQuery(const AnsiString& query) {
    if (Form1 && Form1->AddButton) Form1->AddButton->Hint = query;
}

bool KeyInNotePanelShown() {
    return Form1 && Form1->ShowKeyinNote3 && Form1->ShowKeyinNote3->Checked && Form1->KeyinNotePanel &&
           Form1->KeyinNotePanel->Visible;
}

// Moves the selection and returns its query. With notes in rows 1 to 3, a step of 1 from row 3
// meets the blank row 4 and goes round to row 1, while a step of -1 from row 1 stays there.
AnsiString StepKeyInNoteRow(int step) {
    TStringGrid* grid = Form1 ? Form1->KeyinNoteStringGrid : nullptr;
    if (!grid || grid->RowCount <= kFirstNoteRow) return {};
    int row = grid->Row + step;
    if (step < 0) {
        row = std::max(row, kFirstNoteRow);
    } else if (row >= grid->RowCount || grid->Cells[kQueryColumn][row].Trim().IsEmpty()) {
        row = kFirstNoteRow;
    }
    grid->Row = row;
    return grid->Cells[kQueryColumn][row].Trim();
}
