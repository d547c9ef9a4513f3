#pragma once
// Finding a text in a grid column or a text pane, and marking every
// occurrence of a text in a pane: found and marked text is drawn in the
// marker font, red and a fifth larger than the pane's own, until UnMark
// gives the pane its font back. The work window and the BOM window pass
// their own grid, pane, dialog, UnMark item and progress panel.
#include "platform/graphics/Geometry.h"
#include "platform/system/text/AnsiString.h"

class TFindDialog;
class TLabel;
class TMenuItem;
class TPanel;
class TProgressBar;
class TRichEdit;
class TStringGrid;

namespace QzRdCad {

// The panel that shows how far the marking is.
struct MarkProgress {
    TPanel* panel = nullptr;
    TLabel* title = nullptr;
    TLabel* percentage = nullptr;
    TProgressBar* bar = nullptr;
};

// Searches the grid's current column from the row after the current one
// down to the last row, or from the row before it up to row 1, for a cell
// that contains the dialog's text. A hit becomes the current row and ends
// the cell's editing; none is reported.
void FindInGrid(TStringGrid* grid, const TFindDialog* dialog);

// Searches the pane from just after the selection's start down, or from
// just before it up. A hit is selected in the marker font, the pane focused
// and UnMark enabled; none is reported.
void FindInPane(TRichEdit* pane, const TFindDialog* dialog, TMenuItem* unMark);

// Asks for a text and marks its occurrences in the pane, without overlap
// and without regard to case, with the progress panel at `panelPlace`; then
// tells how many there were and selects the first.
void MarkStringInPane(TRichEdit* pane, TMenuItem* unMark, const MarkProgress& progress, TPoint panelPlace);

// The marking itself, with the progress panel shown where it stands: the
// number of occurrences marked. The selection is left on the last one.
int MarkEveryOccurrence(TRichEdit* pane, const AnsiString& text, const MarkProgress& progress);

// The whole pane back to its own font; the selection stays.
void UnMarkPane(TRichEdit* pane, TMenuItem* unMark);

}  // namespace QzRdCad
