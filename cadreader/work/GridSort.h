#pragma once
// The sorts of a grid whose row 0 holds the column titles (the work grid,
// and the BOM window's grid): the data rows, rows 1 and below, move whole;
// equal keys keep their order. Both show the hourglass while they run.
#include "platform/system/text/AnsiString.h"

class TStringGrid;

namespace QzRdCad {

// Natural order of the column's texts: runs of digits compare as numbers,
// other runs byte by byte. Sorting by column 0 (the load order) undoes every
// sort.
void SortWorkGrid(TStringGrid* grid, int column);

// Ascending numeric order of the column. A cell that is not a numeral sorts
// as 0, and the user is asked whether to go on without asking again (Yes),
// to go on asking (No) or to stop (Cancel). False when stopped: the grid is
// then as it was.
bool SortByColumn(TStringGrid* grid, int column);

// 'N' when every character is a digit, except that the first may be "+" or
// "-" and one "." may stand anywhere, and at least one digit is there; else 'C'.
char IsNumeralText(const AnsiString& text);

}  // namespace QzRdCad
