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

constexpr char kQuote = '"';

// A sheet of empty cells gives no BOM, and says so rather than an empty grid.
constexpr char kEmptyFirstSheet[] = "Its first sheet is empty (only the first sheet is read).";

// A line ends at LF, at CR LF, or at a CR that ends the text.
bool EndsLine(std::string_view text, std::size_t at) {
    return text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] == '\n'));
}

bool EndsField(std::string_view text, std::size_t at) {
    return at == text.size() || text[at] == '\t' || EndsLine(text, at);
}

// The end of a field the converter quoted (just past its closing quote), or
// npos when the field at `start` is no such field. The converter quotes a
// cell holding a tab, a line break or a quote, so those stay in their cell.
std::size_t QuotedFieldEnd(std::string_view text, std::size_t start) {
    if (start >= text.size() || text[start] != kQuote) return std::string_view::npos;
    for (std::size_t at = start + 1; at < text.size(); ++at) {
        if (text[at] != kQuote) continue;
        if (at + 1 < text.size() && text[at + 1] == kQuote) {
            ++at;   // a doubled quote stays inside
            continue;
        }
        return EndsField(text, at + 1) ? at + 1 : std::string_view::npos;
    }
    return std::string_view::npos;
}

// The rows of tab-separated fields, without their line ends (CR LF or LF); a
// final line end starts no row.
std::vector<std::vector<std::string_view>> SheetRows(std::string_view text) {
    std::vector<std::vector<std::string_view>> rows;
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        const std::size_t quotedEnd = QuotedFieldEnd(text, start);
        at = quotedEnd != std::string_view::npos ? quotedEnd : start;
        while (!EndsField(text, at)) ++at;
        fields.push_back(text.substr(start, at - start));
        if (at == text.size() || EndsLine(text, at)) {
            if (at < text.size() && text[at] == '\r') ++at;
            rows.push_back(std::move(fields));
            fields.clear();
        }
        ++at;
    }
    // A text that ends with a tab ends with an empty field.
    if (!fields.empty()) {
        fields.emplace_back();
        rows.push_back(std::move(fields));
    }
    return rows;
}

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
        const Platform::SheetText sheet = Platform::ReadFirstSheetAsText(Platform::NativePath(workbook));
        if (sheet.failure != Platform::SheetTextFailure::None)
            failure = sheet.detail;
        else if (!LoadSheetText(BomSheet::SheetTextInCodePage(sheet.text)))
            failure = kEmptyFirstSheet;
        else
            loaded = true;
    }
    if (!loaded) ReportUnreadWorkbook(workbook, failure);
    return loaded ? 1 : 0;
}

bool TLoadExcelBomForm::LoadSheetText(const AnsiString& text) {
    const std::vector<std::vector<std::string_view>> rows = SheetRows(text.str());
    int usedColumns = 0;
    for (const auto& fields : rows) usedColumns = std::max(usedColumns, static_cast<int>(fields.size()));
    const int columns = std::clamp(usedColumns, kFewestCount, kMostColumns);
    const int sheetRows = std::clamp(static_cast<int>(rows.size()), kFewestCount, kMostRows);
    SetGridSize(columns + 1, sheetRows + 1);

    int lastColumn = 1;
    int lastRow = 1;
    bool anyCell = false;
    const int rowsRead = std::min(static_cast<int>(rows.size()), sheetRows);
    for (int row = 1; row <= rowsRead; ++row) {
        const auto& fields = rows[row - 1];
        const int fieldsRead = std::min(static_cast<int>(fields.size()), columns);
        for (int col = 1; col <= fieldsRead; ++col) {
            const AnsiString cell = BomSheet::SheetCell(AnsiString(fields[col - 1]));
            StringGrid1->Cells[col][row] = cell;
            if (cell.IsEmpty()) continue;
            anyCell = true;
            lastColumn = std::max(lastColumn, col);
            lastRow = std::max(lastRow, row);
        }
    }
    for (int col = lastColumn + 1; col < StringGrid1->ColCount; ++col) StringGrid1->Cells[col][0] = "";
    StringGrid1->ColCount = lastColumn + 1;
    for (int row = lastRow + 1; row < StringGrid1->RowCount; ++row) StringGrid1->Cells[0][row] = "";
    StringGrid1->RowCount = lastRow + 1;
    return anyCell;
}

void TLoadExcelBomForm::ReportUnreadWorkbook(const AnsiString& workbook, const std::string& detail) {
    const AnsiString text = "The workbook cannot be read:\n" + workbook + "\n" + AnsiString(detail);
    Application->MessageBox(text.c_str(), MessageText(MessageRow::LoadBomData).c_str(), MB_OK | MB_ICONERROR);
}
