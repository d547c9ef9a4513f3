// The two zoom windows of the main window: the neighbourhood of a zoom mark
// at a fixed magnification, and the board view's jump to a mark.
#include "platform/forms/PaintBox.h"
#include "station/common/BorrowedView.h"
#include "station/common/MainWindow.h"
#include "station/common/SmallViewShared.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/SmallViews.h"
#include "station/view/ViewTransform.h"
#include "station/view/ZoomSteps.h"

void DrawZoomWindow(TForm2* form, int mode, int index, float markX, float markY) {
    if (!form || !TheMainWindow() || form->Printing || !ZoomMarkExists(*form, index)) return;
    SmallViewPoints& points = form->ViewState.smallViews.points;
    const float scale = static_cast<float>(TheMainWindow()->ZoomWindowLook().scale);
    if (mode == 2) {
        // Never zoom out to reach the mark; a scale setting of 0 or less
        // keeps the view's scale.
        if (scale > 0 && form->ViewScale > scale) form->ViewScale = scale;
        ZoomStep(form, 2, points.markX[index], points.markY[index]);
        return;
    }
    TPaintBox* box = ZoomWindowBox(index);
    if (!box || !box->Visible) return;
    if (mode == 0) {
        points.markX[index] = markX;
        points.markY[index] = markY;
        DrawCrossMark(form, 0, index, markX, markY, false);
    }
    if (form->DeferRedraw) return;
    if (box->Width < 1 || box->Height < 1) return;

    BorrowedView borrowed(*form, *box, ZoomWindowItems());
    const RenderOptions options = ReadRenderOptions();
    form->ViewScale = scale;
    SetViewWindow(form, scale, points.markX[index], points.markY[index]);
    FitViewScale(form);
    form->ClearPaintBox(box);
    TCanvas* canvas = box->Canvas;
    DrawLayerZero(form, canvas, options);
    DrawPoints(form, canvas, form->ApsCount, PointKind::Aps, form->Side, form->ApsPoints, options);
    DrawNets(form, form->ShowNetPairIndex, canvas, true, options);
    TheMainWindow()->SetMarkStyleInUse(TheMainWindow()->ZoomWindowLook().markStyle);
    DrawMarkSymbol(form, box, points.markX[index], points.markY[index]);
}
