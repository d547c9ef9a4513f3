// Filling the work grid, shared by the conversion of a CAD export and the
// load of the parts point file, and the commands each outcome of the file
// dialog leaves enabled.
#include "cadreader/work/WorkForm.h"

#include "cadreader/work/GridColumns.h"
#include "cadreader/work/WorkState.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"

#include <algorithm>
#include <initializer_list>

using namespace QzRdCad;

namespace {

constexpr int kItemColumnChars = 2;
constexpr int kNameColumnChars = 10;
// The panes keep this much of the width once the grid is filled.
constexpr int kPaneReserve = 246;
constexpr int kMinFilledGridWidth = 120;

}  // namespace

void TfrmWork::StartGridFill(int rowCount) {
    StrGrid->DefaultRowHeight = 2 * StrGrid->Font->Size;
    StrGrid->ColCount = WorkGridColumns;
    // The title row is fixed whenever a data row follows it.
    StrGrid->RowCount = std::max(rowCount, 2);
    StrGrid->FixedCols = 1;
    StrGrid->FixedRows = 1;
    StrGrid->RowCount = rowCount;
    std::fill(std::begin(ColumnChars), std::end(ColumnChars), StartColumnChars);
    ColumnChars[0] = kItemColumnChars;
    ColumnChars[1] = kNameColumnChars;
    ColumnChars[2] = kNameColumnChars;
    for (int col = 0; col < WorkGridColumns; ++col) StrGrid->Cells[col][0] = WorkGridTitles[col];
}

void TfrmWork::WidenColumnsFor(int row) {
    for (int col = 0; col < WorkGridColumns; ++col)
        ColumnChars[col] = std::max(ColumnChars[col], StrGrid->Cells[col][row].Length());
}

void TfrmWork::FinishGridFill() {
    for (int col = 0; col < WorkGridColumns; ++col)
        StrGrid->ColWidths[col] = GridColumnWidth(StrGrid, col, ColumnChars[col]);
    PanelMove->Left = std::max(Width - kPaneReserve, kMinFilledGridWidth);
    ArrangeControls();
}

void TfrmWork::SetOutcomeCommands(GridOutcome outcome) {
    const bool chosen = outcome == GridOutcome::ExportChosen;
    const bool converted = outcome == GridOutcome::ExportConverted;
    btnTran->Enabled = chosen;
    if (outcome != GridOutcome::ExportConverted) popR1Tran->Enabled = chosen;
    btnSave->Enabled = !chosen;
    if (!chosen) StrGrid->Enabled = true;
    for (TMenuItem* item : {pop1Sort, pop1Find}) item->Enabled = !chosen;
    if (outcome != GridOutcome::PartsFileLoaded) pop1UnSort->Enabled = false;
    if (outcome != GridOutcome::ExportConverted) pop1DelRow->Enabled = false;
    if (outcome == GridOutcome::PartsFileLoaded) return;
    for (TMenuItem* item : {pop1RdBom, pop1Modify, pop1Delete, pop1Unit, pop1SaveExit, pop1Cancel, pop1ReplPart,
                            pop1MarkTP})
        item->Enabled = converted;
    if (chosen)
        for (TMenuItem* item : {popR1UnMkStr, popR2UnMkStr}) item->Enabled = false;
    for (TButton* button : {btnReadBom, btnReplPart, btnFindStr, btnMarkTP}) button->Enabled = converted;
    for (TControl* control : std::initializer_list<TControl*>{labTestedPoint, edtTestPoint, labTpCount, edtTpCount,
                                                               btnExtract, btnSaveAsQzf})
        control->Enabled = converted;
    edtTestPoint->Text = converted ? "TP" : "";
}
