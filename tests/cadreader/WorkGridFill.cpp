/*
 * Loads the work window's grid with test rows by writing its cells directly, then sets the menu
 * items, unit marks, status text and QzRdCad state that belong to a freshly loaded grid. The order
 * matters: cells come first, the column widths are measured from them, the edit cell is recorded
 * from the finished grid, and modify mode is entered last through its own click handler. Row 0
 * holds the titles, so rows[i] lands in grid row i + 1, and ColumnTexts reads back from row 1.
 */
#include "tests/cadreader/WorkGridFill.h"

#include "cadreader/work/WorkForm.h"
#include "cadreader/work/WorkState.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"

#include <algorithm>
#include <initializer_list>

namespace CadReaderTest {

namespace {
constexpr const char* kTitles[] = {"Item", "Parts/Pins", "Contents", "Xval", "Yval", "Length",
                                   "Width", "Net", "Layer", "Shape", "TP(Y/N)"};
constexpr int kColumns = 11;
}  // namespace

std::vector<PinRow> Named(std::initializer_list<const char*> names) {
    std::vector<PinRow> rows;
    for (const char* name : names) rows.push_back({name});
    return rows;
}

void FillWorkGrid(TfrmWork& work, const std::vector<PinRow>& rows) {
    TStringGrid* grid = work.StrGrid;
    const int fontSize = grid->Font->Size;
    grid->DefaultRowHeight = 2 * fontSize;
    grid->ColCount = kColumns;
    grid->RowCount = static_cast<int>(rows.size()) + 1;
    grid->FixedCols = 1;
    grid->FixedRows = 1;
    for (int col = 0; col < kColumns; ++col) grid->Cells[col][0] = kTitles[col];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PinRow& r = rows[i];
        const int row = static_cast<int>(i) + 1;
        int col = 0;
        // The texts stand in the order of kTitles; a new column needs its place in both lists and
        // in kColumns.
        for (const AnsiString& text : {AnsiString(row), AnsiString(r.name), AnsiString(r.contents), AnsiString(r.x),
                                       AnsiString(r.y), AnsiString(r.length), AnsiString(r.width), AnsiString(r.net),
                                       AnsiString(r.layer), AnsiString(r.shape), AnsiString("0")})
            grid->Cells[col++][row] = text;
    }
    for (int col = 0; col < kColumns; ++col) {
        // Least widths in characters: 2 for Item, 10 for the next two, 6 for the rest. Row 0 is
        // measured too, so the seven characters of "TP(Y/N)" give 70 at font size 10.
        int chars = col == 0 ? 2 : col <= 2 ? 10 : 6;
        for (int row = 0; row < grid->RowCount; ++row) chars = std::max(chars, grid->Cells[col][row].Length());
        QzRdCad::ColumnChars[col] = chars;
        grid->ColWidths[col] = chars * fontSize;
    }
    for (TMenuItem* item : {work.pop1Sort, work.pop1Find, work.pop1RdBom, work.pop1Modify, work.pop1Delete,
                            work.pop1Unit, work.pop1SaveExit, work.pop1Cancel, work.pop1ReplPart, work.pop1MarkTP})
        item->Enabled = true;
    work.pop1UnSort->Enabled = false;
    work.btnSave->Enabled = true;
    work.mill1->Checked = true;
    work.inch1->Checked = false;
    work.mm1->Checked = false;
    work.labUnit->Visible = true;
    work.labUnitCap->Caption = "mill";
    work.StatusBar1->Panels[0]->Text = work.labUnit->Caption + " mill";
    QzRdCad::EditCellCol = grid->Col;
    QzRdCad::EditCellRow = grid->Row;
    // Recorded after the cells are written, so a later comparison starts from the loaded text.
    QzRdCad::EditCellText = grid->Cells[grid->Col][grid->Row];
    QzRdCad::CellSelectCount = 0;
    QzRdCad::DataModified = false;
    work.pop1ModifyClick(work.pop1Modify);
}

std::vector<AnsiString> ColumnTexts(TfrmWork& work, int column) {
    std::vector<AnsiString> texts;
    for (int row = 1; row < work.StrGrid->RowCount; ++row) texts.push_back(work.StrGrid->Cells[column][row]);
    return texts;
}

}  // namespace CadReaderTest
