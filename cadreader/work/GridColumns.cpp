/*
 * Finds columns by comparing the cells of row 0 with an exact title, from the left or from the
 * right, and falls back to the caller's column when none matches.
 */
#include "cadreader/work/GridColumns.h"

#include "platform/forms/StringGrid.h"

#include <algorithm>

namespace QzRdCad {

int GridColumnTitled(TStringGrid* grid, const char* title, int from) {
    for (int col = from; col < grid->ColCount; ++col)
        if (grid->Cells[col][0] == title) return col;
    return -1;
}

// The search starts at column 1, so a match in column 0 is passed over and the default is
// returned.
int GridColumnOr(TStringGrid* grid, const char* title, int defaultColumn) {
    const int found = GridColumnTitled(grid, title, 1);
    return found >= 0 ? found : defaultColumn;
}

int LastGridColumnOr(TStringGrid* grid, const char* title, int defaultColumn) {
    for (int col = grid->ColCount - 1; col >= 0; --col)
        if (grid->Cells[col][0] == title) return col;
    return defaultColumn;
}

bool IsNameColumn(TStringGrid* grid, int column) {
    const AnsiString& title = grid->Cells[column][0];
    return title == GridTitle::PartsPins || title == GridTitle::Contents;
}

// At font size 8, 10 characters ask for 80 pixels; a title needing 95 makes it 95.
int GridColumnWidth(TStringGrid* grid, int column, int chars) {
    return std::max(chars * grid->Font->Size, grid->TextColumnWidth(grid->Cells[column][0]));
}

}  // namespace QzRdCad
