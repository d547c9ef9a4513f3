// Finding and marking texts in the work window: the grid's find dialog,
// the panes' find dialogs, Mark String and UnMark String. The searches
// themselves are shared with the BOM window.
#include "cadreader/work/WorkForm.h"

#include "cadreader/work/FindPlacement.h"
#include "cadreader/work/TextSearch.h"
#include "platform/dialogs/FindDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/RichEdit.h"

using QzRdCad::FindInGrid;
using QzRdCad::FindInPane;
using QzRdCad::GridFindDialogPlace;
using QzRdCad::MarkStringInPane;
using QzRdCad::PaneRank;
using QzRdCad::UnMarkPane;

namespace {

// Places and opens three find dialogs, one for the grid and one for each text pane, and hands
// their Find events to the shared search functions. A click handler computes the place from the
// window's rectangle and the controls' rectangles, sets it on the dialog and then executes it; the
// search runs from the dialog's event, not from the click. Marking and unmarking work on a pane
// together with that pane's own UnMark menu item.
TRect ScreenBounds(const TForm* window) { return Bounds(window->Left, window->Top, window->Width, window->Height); }

void PlaceDialog(TFindDialog* dialog, TPoint place) {
    dialog->Left = place.x;
    dialog->Top = place.y;
}

}  // namespace

void TfrmWork::pop1FindClick(TObject*) {
    StrGrid->EditorMode = false;
    // Bounds turns position and size into corners: a window at 100, 50 sized 800 by 560 gives
    // right 900 and bottom 610.
    PlaceDialog(FindDiaGrid, GridFindDialogPlace(ScreenBounds(this), StrGrid->BoundsRect()));
    FindDiaGrid->Execute();
}

void TfrmWork::btnFindStrClick(TObject* sender) { pop1FindClick(sender); }

void TfrmWork::FindDiaGridFind(TObject*) { FindInGrid(StrGrid, FindDiaGrid); }

void TfrmWork::popR1FindClick(TObject*) {
    PlaceDialog(FindDialog1, PaneFindDialogPlace(ScreenBounds(this), StrGrid->BoundsRect(), RichEdit1->BoundsRect(),
                                                 PaneRank::First));
    FindDialog1->Execute();
}

void TfrmWork::popR2FindClick(TObject*) {
    PlaceDialog(FindDialog2, PaneFindDialogPlace(ScreenBounds(this), StrGrid->BoundsRect(), RichEdit2->BoundsRect(),
                                                 PaneRank::Second));
    FindDialog2->Execute();
}

// Pane, dialog and menu item must stay matched: FindDialog1 searches RichEdit1 and carries
// popR1UnMkStr, FindDialog2 their second counterparts.
void TfrmWork::FindDialog1Find(TObject*) { FindInPane(RichEdit1, FindDialog1, popR1UnMkStr); }
void TfrmWork::FindDialog2Find(TObject*) { FindInPane(RichEdit2, FindDialog2, popR2UnMkStr); }

void TfrmWork::popR1MkStrClick(TObject*) {
    // Worked out anew on each click, so the progress panel follows the present bounds of the grid
    // and the pane.
    const TPoint place = ProgressPanelPlace(StrGrid->BoundsRect(), RichEdit1->BoundsRect(), PaneProg->BoundsRect(),
                                            PaneRank::First, RichEdit1->Height);
    MarkStringInPane(RichEdit1, popR1UnMkStr, {PaneProg, statTxtL, statText, ProgBar}, place);
}

void TfrmWork::popR2MkStrClick(TObject*) {
    const TPoint place = ProgressPanelPlace(StrGrid->BoundsRect(), RichEdit2->BoundsRect(), PaneProg->BoundsRect(),
                                            PaneRank::Second, RichEdit1->Height);
    MarkStringInPane(RichEdit2, popR2UnMkStr, {PaneProg, statTxtL, statText, ProgBar}, place);
}

void TfrmWork::popR1UnMkStrClick(TObject*) { UnMarkPane(RichEdit1, popR1UnMkStr); }
void TfrmWork::popR2UnMkStrClick(TObject*) { UnMarkPane(RichEdit2, popR2UnMkStr); }
