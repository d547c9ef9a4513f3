// The BOM window's Data Trans: the text pane's lines turned into the grid of
// the work grid's parts with their BOM contents; and OK's write-back of the
// reviewed grid into the work grid.
#include "cadreader/bom/BomConversion.h"
#include "cadreader/bom/BomForm.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/GridColumns.h"
#include "cadreader/work/GridSort.h"
#include "cadreader/work/WorkForm.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/text/SysText.h"

#include <algorithm>
#include <optional>

using QzRdCad::BomConversionSettings;
using QzRdCad::BomGridCells;
using QzRdCad::BomGridRow;
using QzRdCad::BomParts;
namespace GridTitle = QzRdCad::GridTitle;
using QzRdCad::kBomColumns;
using QzRdCad::kBomContentsColumn;
using QzRdCad::kContentsColumn;
using QzRdCad::kItemColumn;
using QzRdCad::kNameColumn;
using QzRdCad::kPinsColumn;
using QzRdCad::kRecNoColumn;
using QzRdCad::LastGridColumnOr;
using QzRdCad::MessageText;
using QzRdCad::SeparatorCharacters;
using QzRdCad::SortWorkGrid;
using QzRdCad::WorkRowCells;

namespace {

constexpr int kTransformCaptionRow = 711;   // "BOM Data Transform"
constexpr int kNoPartDataRow = 712;         // "  Has not Part data  "
constexpr int kPartsEqualRow = 713;         // "BOM Data has 2 Part Equal, But Contents Not Alike "
constexpr int kUnusualCaptionRow = 714;     // "BOM Data Unusual"
constexpr int kContinueQuestionRow = 715;   // "Is Continue (Y/N)? "

constexpr const char* kBomTitles[kBomColumns] = {"Item", "Parts/Pins", "Contents(BOM)", "Contents", "RecNo_key",
                                                 "Pins_bak"};
// Each shown column is at least this many characters wide.
constexpr int kLeastCharacters[kContentsColumn + 1] = {4, 10, 12, 8};

constexpr int kSplitterMargin = 12;
constexpr double kGridShare = 0.6;

constexpr int kNoTitleNameColumn = 1;
constexpr int kNoTitleContentsColumnOnWrite = 2;

// The field numbers, separators and case option come straight from the controls, a text that is no
// number counting as field 0. DeleteOriginal and FullName come from the form's members, so
// btnBomTranClick must set those from the radio buttons before calling this.
BomConversionSettings SettingsOf(const TfrmBom& form) {
    BomConversionSettings settings;
    settings.partsField = StrToIntDef(form.edtPart->Text, 0);
    settings.contentsField = StrToIntDef(form.edtCont->Text, 0);
    settings.listSeparators = SeparatorCharacters(form.edtMuchStr->Text.get().str());
    settings.pinSeparators = SeparatorCharacters(form.edtPartStr->Text.get().str());
    settings.caseDistinct = form.chkBoxUpCase->Checked;
    settings.deleteOriginal = form.DeleteOriginal != 0;
    settings.fullName = form.FullName != 0;
    return settings;
}

std::vector<std::string> PaneLines(TRichEdit* pane) {
    std::vector<std::string> lines;
    const int count = pane->Lines->Count;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) lines.push_back(pane->Lines->Get(i).str());
    return lines;
}

// Row 0 holds the titles and is left out, so element 0 is work row 1, as PairWithWorkGrid expects.
// The work-grid row numbers kept for the write-back follow from these positions, so the grid must
// already be in its final order when this runs.
std::vector<WorkRowCells> WorkRowsOf(TStringGrid* grid, int nameColumn, int contentsColumn) {
    std::vector<WorkRowCells> rows;
    for (int row = 1; row < grid->RowCount; ++row)
        rows.push_back({grid->Cells[0][row].str(), grid->Cells[nameColumn][row].str(),
                        grid->Cells[contentsColumn][row].str()});
    return rows;
}

// Asked when a part name is repeated with different contents. On Yes the conversion goes on with
// the first entry of each name, since DropRepeatedParts has dropped the later ones.
bool UserAcceptsConflicts(const std::string& report) {
    const AnsiString text = MessageText(kPartsEqualRow) + "\n\nParts/Pins\tContents ......\n" + AnsiString(report) +
                            "\n\n" + MessageText(kContinueQuestionRow);
    return Application->MessageBox(text.c_str(), MessageText(kUnusualCaptionRow).c_str(),
                                   MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

}  // namespace

// Runs in three stages: the pane's text becomes parts, the parts are paired with the work grid's
// rows, and the result fills the BOM grid for review. The work grid's names and contents are not
// changed here, though its rows may be sorted; WriteBackToWorkGrid changes the cells on OK.
void TfrmBom::btnBomTranClick(TObject*) {
    // Kept in members because they are needed after the conversion: btnBomOkClick tests FullName
    // and StoreBomSettings saves both. A radio button changed later has no effect on them until
    // the next conversion.
    DeleteOriginal = RBtnReplCont->Checked ? 1 : 0;
    FullName = RBtnFullPart->Checked ? 1 : 0;
    UseFileTransform = 0;
    const BomConversionSettings settings = SettingsOf(*this);
    TStringGrid* work = frmWork ? frmWork->StrGrid : nullptr;
    // A row count of 1 is the title row alone, which leaves no parts to pair.
    if (!work || work->RowCount <= 1) {
        Application->MessageBox(MessageText(kNoPartDataRow).c_str(), MessageText(kTransformCaptionRow).c_str(),
                                MB_OK | MB_ICONERROR);
        return;
    }
    // Optional so that the hourglass can be ended before the question is shown and started again
    // if the user goes on.
    std::optional<HourGlass> hourglass(std::in_place);
    BomParts bom = ConvertBomText(PaneLines(RichEditBom), settings);
    if (!bom.conflictReport.empty()) {
        hourglass.reset();
        // Answering No leaves the BOM grid as it was, since nothing has been written to it yet.
        if (!UserAcceptsConflicts(bom.conflictReport)) return;
        hourglass.emplace();
    }

    const int nameColumn = LastGridColumnOr(work, GridTitle::PartsPins, kNoTitleNameColumn);
    const int contentsColumn = LastGridColumnOr(work, GridTitle::Contents, kNoTitleNameColumn);
    const int fontSize = StrGridBom->Font->Size;
    // popBomGFontClick takes this height as twice the font size when it rescales the columns, so
    // the two must keep the same factor.
    StrGridBom->DefaultRowHeight = fontSize * 2;
    StrGridBom->ColCount = kBomColumns;
    // A first size, at least 2 after the check above, so the fixed title row set below leaves a
    // data row. The final count is set once the pairing is known.
    StrGridBom->RowCount = work->RowCount;
    StrGridBom->FixedCols = 1;
    StrGridBom->FixedRows = 1;
    // Width 0 hides the row numbers and pin suffixes while their cells stay readable for the
    // write-back.
    StrGridBom->ColWidths[kRecNoColumn] = 0;
    StrGridBom->ColWidths[kPinsColumn] = 0;
    for (int col = 0; col < kBomColumns; ++col) StrGridBom->Cells[col][0] = kBomTitles[col];
    // The sort has to come before WorkRowsOf reads the rows, or the stored row numbers would point
    // at other parts. WorkGridSorted spares later conversions the sort and tells FormClose to
    // restore the load order.
    if (MustSortWorkGrid(settings, WorkGridSorted)) {
        SortWorkGrid(work, nameColumn);
        WorkGridSorted = true;
    }

    const auto rows = PairWithWorkGrid(bom.parts, WorkRowsOf(work, nameColumn, contentsColumn), settings);
    const int rowCount = static_cast<int>(rows.size()) + 1;
    StrGridBom->RowCount = rowCount;
    // Widths are counted in bytes, starting from the least widths. With a font size of 10 and a
    // longest name of 14 bytes, the name column gets max(10, 14) * 10 = 140, while an Item column
    // of short numbers stays at 4 * 10 = 40.
    int widest[kContentsColumn + 1] = {};
    std::copy(std::begin(kLeastCharacters), std::end(kLeastCharacters), widest);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const BomGridRow& row = rows[static_cast<std::size_t>(r)];
        // The order must match BomGridColumn, because the index into this array is also the grid
        // column.
        const std::string* texts[kBomColumns] = {&row.item,     &row.name,     &row.bomContents,
                                                 &row.contents, &row.recNoKey, &row.pinsBak};
        for (int col = 0; col < kBomColumns; ++col) {
            StrGridBom->Cells[col][r + 1] = *texts[col];
            if (col <= kContentsColumn) widest[col] = std::max(widest[col], static_cast<int>(texts[col]->size()));
        }
    }
    for (int col = 0; col <= kContentsColumn; ++col) StrGridBom->ColWidths[col] = fontSize * widest[col];

    const int splitter = static_cast<int>((Width - kSplitterMargin) * kGridShare);
    // The splitter goes to 60% of the width unless the control pane needs the room, and never left
    // of kLeastSplitterLeft. With a width of 700 and a control pane of 300, the share gives 412
    // but the pane allows 700 - 300 - 15 = 385, so 385 is used.
    PanelMoveBom->Left = std::max(std::min(splitter, Width - PanelBomCtl->Width - kPaneMargin), kLeastSplitterLeft);
    popBomGUnSortClick(this);
    ArrangeBomControls();
    btnBomOk->Enabled = true;
    for (TMenuItem* item : {popBomModify, popBomDelete, popBomGSort, popBomGFind}) item->Enabled = true;
    // Comes after the items are enabled, since it settles which of them suit Modify mode and
    // disables row deletion.
    popBomModifyClick(this);
    hourglass.reset();
    // The text remembered for Esc belongs to the grid before this conversion.
    selectCount_ = 0;
    // From here on Cancel and the close box ask before the grid is discarded.
    ConversionPending = true;
    if (StrGridBom->CanFocus()) StrGridBom->SetFocus();
    // popBomModifyClick switched the cell editor on; the reviewed grid starts with it closed.
    StrGridBom->EditorMode = false;
}

// Must run while the work grid still has the row order of the conversion, because the hidden row
// numbers are positions in that order. btnBomOkClick therefore calls it before sorting the work
// grid back.
void TfrmBom::WriteBackToWorkGrid() {
    TStringGrid* work = frmWork ? frmWork->StrGrid : nullptr;
    if (!work) return;
    const int nameColumn = LastGridColumnOr(work, GridTitle::PartsPins, kNoTitleNameColumn);
    const int contentsColumn = LastGridColumnOr(work, GridTitle::Contents, kNoTitleContentsColumnOnWrite);
    std::vector<BomGridCells> rows;
    for (int row = 1; row < StrGridBom->RowCount; ++row) {
        auto cell = [&](int col) { return StrGridBom->Cells[col][row].str(); };
        // The order follows the fields of BomGridCells. The Contents column is not passed on, so
        // an edit made there never reaches the work grid; edits to the name and the BOM contents
        // do.
        rows.push_back({cell(kItemColumn), cell(kNameColumn), cell(kBomContentsColumn), cell(kRecNoColumn),
                        cell(kPinsColumn)});
    }
    // One grid row may yield several writes: row numbers 3 and 5 with suffixes "-1" and "-2" turn
    // the name "U1" into "U1-1" in work row 3 and "U1-2" in row 5, both with the same contents.
    // Passing the row count keeps the writes inside the grid and off the title row.
    for (const auto& write : WriteBackCells(rows, work->RowCount)) {
        work->Cells[nameColumn][write.row] = write.name;
        work->Cells[contentsColumn][write.row] = write.contents;
    }
}
