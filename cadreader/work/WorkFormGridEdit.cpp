// The work grid's editing: sorting and its undo, the modify and delete
// modes, row deletion, the cell selection that decides what may be edited,
// change detection, and the buttons that follow the focus.
#include "cadreader/work/WorkForm.h"

#include "cadreader/work/GridColumns.h"
#include "cadreader/work/GridRowDelete.h"
#include "cadreader/work/GridSort.h"
#include "cadreader/work/WorkState.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"

#include <initializer_list>

using QzRdCad::CellSelectCount;
using QzRdCad::DataModified;
using QzRdCad::DeleteSelectedRows;
using QzRdCad::EditCellCol;
using QzRdCad::EditCellRow;
using QzRdCad::EditCellText;
using QzRdCad::IsNameColumn;
using QzRdCad::SelectedCellCol;
using QzRdCad::SelectedCellRow;
using QzRdCad::SelectedCellText;
using QzRdCad::SortByColumn;
using QzRdCad::SortWorkGrid;

namespace {
// Keeps the grid's two modes and the records of its current cell. Modify and Delete are opposites
// that switch the menu checks, the grid options and the commands together. Selecting a cell
// records its position and text, which Escape uses to restore the cell and StrGridSetEditText uses
// to tell a real edit from an unchanged value. Sorting, deleting rows and moving columns put other
// contents at a recorded position, so they reset the selected cell.
constexpr int kLoadOrderColumn = 0;
}  // namespace

void TfrmWork::pop1SortClick(TObject*) {
    const int column = StrGrid->Col;
    // Name columns go through SortWorkGrid and the rest through SortByColumn; the column is the
    // one holding the current cell.
    if (IsNameColumn(StrGrid, column)) SortWorkGrid(StrGrid, column);
    else SortByColumn(StrGrid, column);
    ForgetSelectedCell();
    pop1UnSort->Enabled = true;
}

void TfrmWork::pop1UnSortClick(TObject*) {
    // Undo is simply a sort on column 0, which holds the load order.
    SortWorkGrid(StrGrid, kLoadOrderColumn);
    ForgetSelectedCell();
    pop1UnSort->Enabled = false;
}

// Zero marks no cell: the Escape handler needs both column and row above 0, so it restores nothing
// until another cell is selected.
void TfrmWork::ForgetSelectedCell() {
    SelectedCellCol = 0;
    SelectedCellRow = 0;
}

void TfrmWork::pop1ModifyClick(TObject*) {
    pop1Modify->Checked = true;
    pop1Delete->Checked = false;
    pop1DelRow->Enabled = false;
    // Whole-row selection ends here, but goEditing is not set: StrGridSelectCell grants it for
    // name columns.
    StrGrid->Options = StrGrid->Options.get() >> goRowSelect;
    StrGrid->EditorMode = true;
    for (TMenuItem* item : {pop1Sort, pop1Find, pop1ReplPart}) item->Enabled = true;
    for (TButton* button : {btnReplPart, btnFindStr}) button->Enabled = true;
}

void TfrmWork::pop1DeleteClick(TObject*) {
    pop1Modify->Checked = false;
    pop1Delete->Checked = true;
    pop1DelRow->Enabled = true;
    // Both editing options go as row selection comes in, so a click picks a row and opens no
    // editor.
    StrGrid->Options = StrGrid->Options.get() << goRowSelect >> goEditing >> goAlwaysShowEditor;
    StrGrid->EditorMode = false;
    for (TMenuItem* item : {pop1Sort, pop1Find, pop1ReplPart}) item->Enabled = false;
    for (TButton* button : {btnReplPart, btnFindStr}) button->Enabled = false;
}

void TfrmWork::pop1DelRowClick(TObject*) {
    if (!pop1Delete->Checked) return;
    // A false result leaves the modified flag and the selected cell as they were.
    if (!DeleteSelectedRows(StrGrid)) return;
    ForgetSelectedCell();
    DataModified = true;
}

void TfrmWork::StrGridSelectCell(TObject*, int col, int row, bool&) {
    ++CellSelectCount;
    const AnsiString text = StrGrid->Cells[col][row];
    SelectedCellCol = col;
    SelectedCellRow = row;
    SelectedCellText = text;
    edtTestPoint->Text = text;
    // Outside Modify mode the edit cell keeps its old record; only the selected cell has moved on.
    if (!pop1Modify->Checked) return;
    // Only the names are edited in place.
    TGridOptions options = StrGrid->Options;
    if (IsNameColumn(StrGrid, col)) options << goEditing << goAlwaysShowEditor;
    else options >> goEditing >> goAlwaysShowEditor;
    StrGrid->Options = options;
    EditCellCol = col;
    EditCellRow = row;
    EditCellText = text;
}

void TfrmWork::StrGridSetEditText(TObject*, int col, int row, const AnsiString& value) {
    // If the edit cell held R10, a value of R10 changes nothing and R11 sets the flag. Typing R10
    // again does not clear it.
    if (pop1Modify->Checked && col == EditCellCol && row == EditCellRow && value != EditCellText)
        DataModified = true;
}

// The current cell moved with its column: it is the edit cell now, with the
// text it holds, so the move is not taken for an edit.
void TfrmWork::StrGridColumnMoved(TObject*, int, int) {
    EditCellCol = StrGrid->Col;
    EditCellRow = StrGrid->Row;
    EditCellText = StrGrid->Cells[EditCellCol][EditCellRow];
    ForgetSelectedCell();
}

void TfrmWork::StrGridEnter(TObject*) {
    // One row means the title row alone, with nothing to search or replace.
    if (StrGrid->RowCount > 1 && pop1Modify->Checked)
        for (TButton* button : {btnReplPart, btnFindStr}) button->Enabled = true;
}

void TfrmWork::RichEdit1Enter(TObject*) {
    for (TButton* button : {btnReplPart, btnFindStr}) button->Enabled = false;
}

void TfrmWork::RichEdit2Enter(TObject* sender) { RichEdit1Enter(sender); }
