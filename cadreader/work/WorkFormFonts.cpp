// The fonts and colours of the grid and the two panes. The window's controls
// stay disabled while a dialog is open; a new grid font sizes the columns
// and rows to it.
#include "cadreader/work/WorkForm.h"

#include "cadreader/work/GridColumns.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FontDialog.h"
#include "platform/forms/RichEdit.h"

#include <algorithm>

using namespace QzRdCad;

// Runs the shared font and colour dialogs for whichever control a menu command names. The two
// Choose methods load the control's present value into the dialog, write it back if the user
// accepts, and report the choice; the click handlers then restore the focus. Only the grid's font
// command uses the result, because its cell sizes depend on the font.
bool TfrmWork::ChooseFont(TControl* control) {
    DisableWorkControls();
    FontDialog1->Font->Assign(control->Font);
    const bool chosen = FontDialog1->Execute();
    // Assign copies the font's settings, so the control and the dialog keep separate font objects.
    // After Cancel the control is untouched.
    if (chosen) control->Font->Assign(FontDialog1->Font);
    EnableWorkControls();
    return chosen;
}

bool TfrmWork::ChooseColor(TControl* control) {
    DisableWorkControls();
    ColorDialog1->Color = control->Color;
    const bool chosen = ColorDialog1->Execute();
    if (chosen) control->Color = ColorDialog1->Color;
    EnableWorkControls();
    return chosen;
}

void TfrmWork::pop1FontClick(TObject*) {
    if (ChooseFont(StrGrid)) {
        // The lower of the two counts keeps the loop inside both the grid and ColumnChars.
        for (int col = 0; col < std::min<int>(StrGrid->ColCount, ColumnCharsCount); ++col)
            StrGrid->ColWidths[col] = GridColumnWidth(StrGrid, col, ColumnChars[col]);
        // A font of size 10 gives rows 20 high.
        StrGrid->DefaultRowHeight = 2 * StrGrid->Font->Size;
    }
    if (CanFocus()) SetFocus();
}

void TfrmWork::pop1ColorClick(TObject*) {
    ChooseColor(StrGrid);
    if (CanFocus()) SetFocus();
}

void TfrmWork::popR1FontClick(TObject*) {
    ChooseFont(RichEdit1);
    if (CanFocus()) SetFocus();
}

void TfrmWork::popR1ColorClick(TObject*) {
    ChooseColor(RichEdit1);
    if (CanFocus()) SetFocus();
}

void TfrmWork::popR2FontClick(TObject*) {
    ChooseFont(RichEdit2);
    if (RichEdit2->CanFocus()) RichEdit2->SetFocus();
}

void TfrmWork::popR2ColorClick(TObject*) {
    ChooseColor(RichEdit2);
    if (RichEdit2->CanFocus()) RichEdit2->SetFocus();
}
