// Guessing the settings from the sheet: the column with the most part
// designators, the column with the most values, the separators most used in
// them, the first data row and the field of a value cell that holds the value.
#include "cadreader/bom/LoadExcelBomForm.h"

#include "cadreader/bom/BomSheetRules.h"
#include "platform/forms/Choices.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/StringGrid.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

namespace {

constexpr int kUndecided = -1;
// Fields of a value cell past this one do not count in the guess.
constexpr int kCountedFields = 15;

// The column whose rows pass the test most often; the first on ties.
int BestColumn(TStringGrid* grid, int fallback, const std::function<bool(const AnsiString& cell)>& passes) {
    int best = fallback;
    int bestCount = 0;
    for (int col = 1; col < grid->ColCount; ++col) {
        int count = 0;
        for (int row = 1; row < grid->RowCount; ++row)
            if (passes(grid->Cells[col][row])) ++count;
        if (count > bestCount) {
            best = col;
            bestCount = count;
        }
    }
    return best;
}

// The separator found in the most non-blank cells of the column, the first
// on ties; kUndecided when none holds any.
int MostUsedSeparator(TStringGrid* grid, int col) {
    std::array<int, BomSheet::kSeparators.size()> counts {};
    for (int row = 1; row < grid->RowCount; ++row) {
        const AnsiString& cell = grid->Cells[col][row];
        if (cell.Trim().IsEmpty()) continue;
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (cell.Pos(BomSheet::kSeparators[i]) > 0) ++counts[i];
    }
    int best = kUndecided;
    int bestCount = 0;
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] > bestCount) {
            best = static_cast<int>(i);
            bestCount = counts[i];
        }
    return best;
}

int FirstDataRow(TStringGrid* grid, int partsCol, int contentCol) {
    for (int row = 1; row < grid->RowCount; ++row)
        if (BomSheet::IsDesignator(grid->Cells[partsCol][row].Trim())) return row;
    for (int row = 1; row < grid->RowCount; ++row)
        if (BomSheet::IsValue(grid->Cells[contentCol][row].Trim())) return row;
    return 1;
}

// The field of the value cells that most often holds a value; 0 when none does.
int ValueField(TStringGrid* grid, int contentCol, int startRow, const AnsiString& separator) {
    std::array<int, kCountedFields + 1> marks {};
    const std::string_view mark = separator.str();
    for (int row = startRow; row < grid->RowCount; ++row) {
        const AnsiString cell = grid->Cells[contentCol][row].Trim();
        if (cell.IsEmpty()) continue;
        std::string_view rest = cell.str();
        for (int field = 1; field <= kCountedFields; ++field) {
            const std::size_t at = rest.find(mark);
            marks[field] += BomSheet::ValueMarksInField(AnsiString(rest.substr(0, at)));
            if (at == std::string_view::npos) break;
            rest.remove_prefix(at + mark.size());
        }
    }
    int best = 0;
    for (int field = 1; field <= kCountedFields; ++field)
        if (marks[field] > marks[best]) best = field;
    return best;
}

}  // namespace

void TLoadExcelBomForm::GuessColumns() {
    HourGlass hourglass;
    TStringGrid* grid = StringGrid1;
    int partsCol = BestColumn(grid, BomSheet::kDefaultPartsColumn, [](const AnsiString& cell) {
        const AnsiString text = cell.Trim();
        return !text.IsEmpty() && BomSheet::IsDesignator(text);
    });
    int contentCol = BestColumn(grid, BomSheet::kDefaultContentColumn, [](const AnsiString& cell) {
        return !cell.Trim().IsEmpty() && BomSheet::IsValue(cell.UpperCase());
    });
    if (partsCol == contentCol) {
        if (partsCol > 1) --partsCol;
        else if (contentCol + 1 < grid->ColCount) ++contentCol;
    }
    const int partsMark = MostUsedSeparator(grid, partsCol);
    const int contentMark = MostUsedSeparator(grid, contentCol);
    int startRow = FirstDataRow(grid, partsCol, contentCol);
    if (startRow >= grid->RowCount) startRow = grid->RowCount - 1;
    const int position =
        contentMark == kUndecided ? 0 : ValueField(grid, contentCol, startRow, BomSheet::kSeparators[contentMark]);

    guessing_ = true;
    PartsCol->Text = BomSheet::ColumnLetters(partsCol);
    ContentCol->Text = BomSheet::ColumnLetters(contentCol);
    if (partsMark != kUndecided) PartSpaceMark->Text = BomSheet::kSeparators[partsMark];
    if (contentMark != kUndecided) ContentSpaceMark->Text = BomSheet::kSeparators[contentMark];
    StartRow->Text = AnsiString(startRow);
    ContentPosition->Text = AnsiString(position);
    guessing_ = false;
}
