/*
 * Gives the view code access to the main form's zoom and overview controls without handling the
 * form itself. Zoom window 0 uses PaintBox1, Panel4 and Label1, and window 1 uses PaintBox2,
 * Panel2 and Label2.
 */
#include "station/view/SmallViewShared.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/PaintBox.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"

TPaintBox* ZoomWindowBox(int index) {
    if (!Form1) return nullptr;
    if (index == 0) return Form1->PaintBox1;
    if (index == 1) return Form1->PaintBox2;
    return nullptr;
}

TPaintBox* OverviewBox() { return Form1 ? Form1->ViewPaintBox1 : nullptr; }

int ZoomPanelHalfHeight(int index) {
    if (!Form1) return 0;
    const TPanel* panel = index == 0 ? Form1->Panel4 : index == 1 ? Form1->Panel2 : nullptr;
    // Integer division: a height of 75 gives 37. An index other than 0 or 1 gives 0.
    return panel ? panel->Height / 2 : 0;
}

void SetZoomWindowCaption(int index, const AnsiString& text) {
    if (!Form1) return;
    TLabel* caption = index == 0 ? Form1->Label1 : index == 1 ? Form1->Label2 : nullptr;
    if (caption) caption->Caption = text;
}

void ClearZoomWindowCaptions() {
    SetZoomWindowCaption(0, "");
    SetZoomWindowCaption(1, "");
}

void ShowZoomWindowTitles() {
    SetZoomWindowCaption(0, kZoomWindowTitles[0]);
    SetZoomWindowCaption(1, kZoomWindowTitles[1]);
}

void SetViewBarColour(TColor colour) {
    if (Form1 && Form1->PanelBar1) Form1->PanelBar1->Color = colour;
}

// The range test comes first because it guards the array access.
bool ZoomMarkExists(const TForm2& form, int index) { return index >= 0 && index <= 1 && form.MarkedNets[index] >= 0; }
