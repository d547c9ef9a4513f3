#pragma once
// The note grid of the main window's key-in note panel: row 0 holds the
// titles, column 0 the row numbers, columns 1 to 4 a note (query, kind,
// disposition, check state). Used rows stay together from row 1 on.
#include "platform/system/text/AnsiString.h"

class TStringGrid;

namespace KeyInNoteGrid {

inline constexpr int QueryColumn = 1;
inline constexpr int KindColumn = 2;
inline constexpr int DispositionColumn = 3;
inline constexpr int CheckStateColumn = 4;
inline constexpr int LastNoteColumn = 4;
// Rows added at once when no row is free.
inline constexpr int GrowthRows = 32;

// A row holds a note when its query, trimmed, is not empty.
bool IsUsed(TStringGrid* grid, int row);
// Adds rows up to rowCount: numbered in column 0, empty elsewhere.
void GrowTo(TStringGrid* grid, int rowCount);
// The first free row or the first row holding the query, whichever comes
// first; the grid grows by GrowthRows when neither exists. `found` tells
// which of the two it is.
int RowForQuery(TStringGrid* grid, const AnsiString& query, bool& found);
// Raised while the program copies a note into the panel's controls: their
// change events then take nothing for a choice of the user. Kept in the
// grid's Tag.
void SetShowingNote(TStringGrid* grid, bool showing);
bool ShowingNote(const TStringGrid* grid);

}  // namespace KeyInNoteGrid
