// Reading the workbook: its first sheet as tab-separated text through the
// spreadsheet program, then the text into the grid, the cells trimmed,
// unquoted and cut to what a pane shows of a line, and the grid cut to the
// last column and row that hold anything.
#include "cadreader/bom/LoadExcelBomForm.h"

#include "cadreader/bom/BomSheetRules.h"
#include "cadreader/entry/LibraryTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/files/Paths.h"
#include "platform/system/workbook/SheetTextRows.h"
#include "platform/system/workbook/SpreadsheetText.h"
#include "platform/system/files/SysFiles.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace MessageRow = QzRdCad::MessageRow;
using QzRdCad::MessageText;

namespace {

// The grid holds at most this many sheet columns and rows; cells beyond
// them are left out.
constexpr int kFewestCount = 2;
constexpr int kMostColumns = 256;
constexpr int kMostRows = 65536;

constexpr Platform::SheetBounds kGridBounds{kMostRows, kMostColumns};

// A cell keeps at most what a pane shows of a line: a longer one is no
// designator or value, and the lines of the BOM text are made of cells.
constexpr std::size_t kLongestCell = TRichEditStrings::LongestLine;
constexpr std::size_t kBytesPerKilobyte = 1024;

// A sheet empty of cells gives no BOM, and says so rather than an empty grid.
constexpr char kEmptyFirstSheet[] = "Its first sheet is empty (only the first sheet is read).";
constexpr char kUnreadSheet[] = "The sheet soffice wrote cannot be read: ";

}  // namespace

int TLoadExcelBomForm::LoadWorkbook(const AnsiString& workbook) {
    if (!FileExists(workbook)) return 0;
    bool loaded = false;
    std::string failure;
    {
        HourGlass hourglass;
        EmptyGrid();
        StringGrid1->Invalidate();
        BomDataRichEdit1->Lines->Clear();
        const Platform::SheetText sheet = Platform::ConvertFirstSheet(Platform::NativePath(workbook));
        if (sheet.failure != Platform::SheetTextFailure::None) {
            failure = sheet.detail;
        } else {
            const std::string& file = sheet.sheetFile;
            loaded = FillGridFromSheet(
                [&file](const Platform::SheetFieldSink& sink, Platform::SheetShape& shape, std::string* error) {
                    return Platform::ReadSheetFileFields(file, kGridBounds, sink, shape, error);
                },
                true, failure);
        }
    }
    if (!loaded) ReportUnreadWorkbook(workbook, failure);
    else if (cutCells_ > 0) ReportCutCells(workbook);
    return loaded ? 1 : 0;
}

bool TLoadExcelBomForm::LoadSheetText(const AnsiString& text) {
    std::string failure;
    return FillGridFromSheet(
        [&text](const Platform::SheetFieldSink& sink, Platform::SheetShape& shape, std::string*) {
            shape = Platform::ReadSheetFields(text.str(), kGridBounds, sink);
            return true;
        },
        false, failure);
}

// Two readings of the sheet: the first finds the rows and columns the grid
// is to have, the second fills it, so that the sheet is never held whole.
bool TLoadExcelBomForm::FillGridFromSheet(const SheetReading& read, bool utf8, std::string& failure) {
    Platform::SheetShape shape;
    std::string error;
    if (!read([](int, int, std::string_view) {}, shape, &error)) {
        failure = kUnreadSheet + error;
        return false;
    }
    const int columns = std::clamp(shape.columns, kFewestCount, kMostColumns);
    const int rows = std::clamp(shape.rows, kFewestCount, kMostRows);
    SetGridSize(columns + 1, rows + 1);

    int lastColumn = 1;
    int lastRow = 1;
    bool anyCell = false;
    cutCells_ = 0;
    const auto fill = [&](int row, int col, std::string_view field) {
        if (field.empty()) return;
        const BomSheet::KeptCell cell = BomSheet::SheetCellWithin(field, utf8, kLongestCell);
        if (cell.text.IsEmpty()) return;
        if (cell.cut && cutCells_++ == 0) firstCutCell_ = BomSheet::ColumnLetters(col + 1) + AnsiString(row + 1);
        StringGrid1->Cells[col + 1][row + 1] = cell.text;
        anyCell = true;
        lastColumn = std::max(lastColumn, col + 1);
        lastRow = std::max(lastRow, row + 1);
    };
    if (!read(fill, shape, &error)) {
        EmptyGrid();
        failure = kUnreadSheet + error;
        return false;
    }
    for (int col = lastColumn + 1; col < StringGrid1->ColCount; ++col) StringGrid1->Cells[col][0] = "";
    StringGrid1->ColCount = lastColumn + 1;
    for (int row = lastRow + 1; row < StringGrid1->RowCount; ++row) StringGrid1->Cells[0][row] = "";
    StringGrid1->RowCount = lastRow + 1;
    if (!anyCell) failure = kEmptyFirstSheet;
    return anyCell;
}

void TLoadExcelBomForm::ReportCutCells(const AnsiString& workbook) {
    const std::string kilobytes = std::to_string(kLongestCell / kBytesPerKilobyte) + " KB";
    const std::string cut = cutCells_ == 1 ? "1 cell is longer than " + kilobytes + ": the grid keeps its first " +
                                                 kilobytes + " (" + firstCutCell_.str() + ")."
                                           : std::to_string(cutCells_) + " cells are longer than " + kilobytes +
                                                 ": the grid keeps the first " + kilobytes + " of each (the first is " +
                                                 firstCutCell_.str() + ").";
    const AnsiString text = "Cells of the workbook are cut:\n" + workbook + "\n" + AnsiString(cut);
    Application->MessageBox(text.c_str(), MessageText(MessageRow::LoadBomData).c_str(), MB_OK | MB_ICONWARNING);
}

void TLoadExcelBomForm::ReportUnreadWorkbook(const AnsiString& workbook, const std::string& detail) {
    const AnsiString text = "The workbook cannot be read:\n" + workbook + "\n" + AnsiString(detail);
    Application->MessageBox(text.c_str(), MessageText(MessageRow::LoadBomData).c_str(), MB_OK | MB_ICONERROR);
}
