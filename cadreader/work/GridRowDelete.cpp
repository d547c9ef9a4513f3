/*
 * Asks for confirmation, limits the selection to existing data rows, closes the gap and shortens
 * the grid; a refusal or a selection without data rows leaves the grid as it was.
 */
#include "cadreader/work/GridRowDelete.h"

#include "cadreader/entry/LibraryTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/StringGrid.h"

#include <algorithm>
#include <utility>

namespace QzRdCad {

namespace {

constexpr int kDeleteSelectedRow = 701;   // "Delete Select Data ?"
constexpr int kDeleteDataRow = 702;       // "Delete Data"

}  // namespace

bool DeleteSelectedRows(TStringGrid* grid) {
    const int answer = Application->MessageBox(MessageText(kDeleteSelectedRow).c_str(),
                                               MessageText(kDeleteDataRow).c_str(),
                                               MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    if (answer != IDOK) return false;
    const TGridRect selection = grid->Selection;
    // The title row is never deleted.
    const int top = std::max(selection.Top, 1);
    const int bottom = std::min(selection.Bottom, grid->RowCount - 1);
    // A selection of the title row alone arrives here as top 1, bottom 0.
    if (top > bottom) return false;
    const int removed = bottom - top + 1;
    const int rows = grid->RowCount;
    // Going downwards reads each cell before it is overwritten. With 10 rows and 3 to 5 selected,
    // rows 6 to 9 move to 3 to 6. RowCount shrinks to 7 only afterwards, since the moved rows come
    // from the end.
    for (int col = 0; col < grid->ColCount; ++col)
        for (int row = top; row + removed < rows; ++row)
            grid->Cells[col][row] = std::move(grid->Cells[col][row + removed]);
    grid->RowCount = rows - removed;
    return true;
}

}  // namespace QzRdCad
