// The leader line from a zoom mark towards its zoom window: in the board
// view towards the window's place in the main window's view bar, in the
// overview towards the overview's corner on that window's side.
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "station/common/SmallViewShared.h"
#include "station/document/Form2.h"
#include "station/view/MarkColours.h"
#include "station/view/SmallViews.h"
#include "station/view/ViewTransform.h"

namespace {

// Index 0 ends at the top right and the other index at the bottom right: in the overview exactly
// in the corner, in the board view half a zoom panel's height away from it.
TPoint LineEnd(const TPaintBox& target, int index, bool inOverview) {
    if (inOverview) return index == 0 ? TPoint(target.Width, 0) : TPoint(target.Width, target.ClientHeight);
    const int width = target.ClientWidth;
    if (index == 0) return {width, ZoomPanelHalfHeight(0)};
    return {width, target.ClientHeight - ZoomPanelHalfHeight(1)};
}

}  // namespace

void DrawCrossMark(TForm2* form, int mode, int index, float markX, float markY, bool inOverview) {
    // These returns come before the store below, so without a mark or a visible zoom window the
    // remembered point stays as it was.
    if (!form || !ZoomMarkExists(*form, index)) return;
    const TPaintBox* window = ZoomWindowBox(index);
    if (!window || !window->Visible) return;
    TPaintBox* target = inOverview ? OverviewBox() : form->PaintBox1;
    if (!target) return;
    SmallViewPoints& points = form->ViewState.smallViews.points;
    // Mode 0 remembers the mark's board position. Other modes ignore markX and markY and draw from
    // the remembered one, which is how DrawBoard repeats the lines after a render.
    if (mode == 0) {
        points.leaderX[index] = markX;
        points.leaderY[index] = markY;
    }
    // Written as a negation so that a NaN scale returns too. The point is already stored by then
    // and serves a later redraw.
    if (!(form->ViewScale > 0)) return;

    int x = 0, y = 0;
    BoardToScreen(form, &x, &y, points.leaderX[index], points.leaderY[index]);
    TCanvas& canvas = *target->Canvas;
    canvas.Pen->Mode = pmCopy;
    canvas.Pen->Style = psSolid;
    canvas.Pen->Width = 1;
    canvas.Pen->Color = LeaderLineColour(form->MarkKind[index]);
    const TPoint end = LineEnd(*target, index, inOverview);
    canvas.MoveTo(x, y);
    canvas.LineTo(end.x, end.y);
    if (!inOverview && form->DrawMark2 && form->DrawMark2->GetChecked())
        DrawMarkSymbol(form, form->PaintBox1, static_cast<float>(x), static_cast<float>(y));
}

// Only resets the net numbers to -1; the remembered leader points stay, and nothing is redrawn.
void ClearZoomMarks(TForm2* form) {
    if (!form) return;
    for (int& net : form->MarkedNets) net = -1;
}
