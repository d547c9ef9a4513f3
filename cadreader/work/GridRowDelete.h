#pragma once
// Deleting the selected rows of a grid whose row 0 holds the titles, after
// the user agreed. The rows below move up; nothing is renumbered.
class TStringGrid;

namespace QzRdCad {

// Asks "Delete Select Data ?" (OK, Cancel preselected); on OK removes the
// selected data rows. True when rows were removed.
bool DeleteSelectedRows(TStringGrid* grid);

}  // namespace QzRdCad
