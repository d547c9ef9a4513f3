// Reading the workbook: its first sheet as tab-separated text through the
// spreadsheet program, then the text into the grid, the cells trimmed and
// unquoted, and the grid cut to the last column and row that hold anything.
#include "cadreader/bom/LoadExcelBomForm.h"

#include "cadreader/bom/BomSheetRules.h"
#include "cadreader/entry/LibraryTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/Paths.h"
#include "platform/system/SpreadsheetText.h"
#include "platform/system/SysFiles.h"

#include <algorithm>
#include <string_view>
#include <vector>

using namespace QzRdCad;

namespace {

// The grid holds at most this many sheet columns and rows; cells beyond
// them are left out.
constexpr int kFewestCount = 2;
constexpr int kMostColumns = 256;
constexpr int kMostRows = 65536;
constexpr int kLoadBomDataRow = 710;   // "Load BOM Data"

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// The lines of the text without their line ends; a final line end starts no line.
std::vector<std::string_view> LinesOf(std::string_view text) {
    if (text.empty()) return {};
    if (text.back() == '\n') text.remove_suffix(1);
    std::vector<std::string_view> lines = SplitAt(text, '\n');
    for (auto& line : lines)
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return lines;
}

}  // namespace

int TLoadExcelBomForm::LoadWorkbook(const AnsiString& workbook) {
    if (!FileExists(workbook)) return 0;
    Platform::SheetText sheet;
    {
        HourGlass hourglass;
        EmptyGrid();
        StringGrid1->Invalidate();
        BomDataRichEdit1->Lines->Clear();
        sheet = Platform::ReadFirstSheetAsText(Platform::NativePath(workbook));
        if (sheet.failure == Platform::SheetTextFailure::None)
            LoadSheetText(BomSheet::SheetTextInCodePage(sheet.text));
    }
    if (sheet.failure != Platform::SheetTextFailure::None) {
        ReportUnreadWorkbook(workbook, sheet.detail);
        return 0;
    }
    return 1;
}

void TLoadExcelBomForm::LoadSheetText(const AnsiString& text) {
    const std::vector<std::string_view> lines = LinesOf(text.str());
    std::vector<std::vector<std::string_view>> rows;
    rows.reserve(lines.size());
    int usedColumns = 0;
    for (const auto line : lines) {
        rows.push_back(SplitAt(line, '\t'));
        usedColumns = std::max(usedColumns, static_cast<int>(rows.back().size()));
    }
    const int columns = std::clamp(usedColumns, kFewestCount, kMostColumns);
    const int sheetRows = std::clamp(static_cast<int>(rows.size()), kFewestCount, kMostRows);
    SetGridSize(columns + 1, sheetRows + 1);

    int lastColumn = 1;
    int lastRow = 1;
    const int rowsRead = std::min(static_cast<int>(rows.size()), sheetRows);
    for (int row = 1; row <= rowsRead; ++row) {
        const auto& fields = rows[row - 1];
        const int fieldsRead = std::min(static_cast<int>(fields.size()), columns);
        for (int col = 1; col <= fieldsRead; ++col) {
            const AnsiString cell = BomSheet::SheetCell(AnsiString(fields[col - 1]));
            StringGrid1->Cells[col][row] = cell;
            if (cell.IsEmpty()) continue;
            lastColumn = std::max(lastColumn, col);
            lastRow = std::max(lastRow, row);
        }
    }
    for (int col = lastColumn + 1; col < StringGrid1->ColCount; ++col) StringGrid1->Cells[col][0] = "";
    StringGrid1->ColCount = lastColumn + 1;
    for (int row = lastRow + 1; row < StringGrid1->RowCount; ++row) StringGrid1->Cells[0][row] = "";
    StringGrid1->RowCount = lastRow + 1;
}

void TLoadExcelBomForm::ReportUnreadWorkbook(const AnsiString& workbook, const std::string& detail) {
    const AnsiString text = "The workbook cannot be read:\n" + workbook + "\n" + AnsiString(detail);
    Application->MessageBox(text.c_str(), MessageText(kLoadBomDataRow).c_str(), MB_OK | MB_ICONERROR);
}
