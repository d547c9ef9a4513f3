/*
 * Finds or makes room for a note by scanning the grid from row 1 down, adding blank numbered rows
 * when the scan runs out.
 */
#include "station/repair/KeyInNoteGrid.h"

#include "platform/forms/StringGrid.h"
#include "platform/system/text/SysText.h"

namespace KeyInNoteGrid {

void SetShowingNote(TStringGrid* grid, bool showing) { grid->Tag = showing ? 1 : 0; }

bool ShowingNote(const TStringGrid* grid) { return grid->Tag == 1; }

bool IsUsed(TStringGrid* grid, int row) {
    return row >= 1 && row < grid->RowCount && !grid->Cells[QueryColumn][row].Trim().IsEmpty();
}

void GrowTo(TStringGrid* grid, int rowCount) {
    const int first = grid->RowCount;
    if (rowCount <= first) return;
    grid->RowCount = rowCount;
    for (int row = first; row < rowCount; ++row) {
        grid->Cells[0][row] = IntToStr(row);
        for (int col = QueryColumn; col <= LastNoteColumn; ++col) grid->Cells[col][row] = "";
    }
}

int RowForQuery(TStringGrid* grid, const AnsiString& query, bool& found) {
    found = false;
    for (int row = 1; row < grid->RowCount; ++row) {
        const AnsiString cell = grid->Cells[QueryColumn][row].Trim();
        if (cell.IsEmpty()) return row;
        // Only the cell is trimmed, so the caller must pass a query without outer blanks for it to
        // match.
        if (cell == query) {
            found = true;
            return row;
        }
    }
    // The old row count is the index of the first added row: a full grid of 10 rows grows to 42
    // and returns row 10.
    const int row = grid->RowCount;
    GrowTo(grid, row + GrowthRows);
    return row;
}

}  // namespace KeyInNoteGrid
