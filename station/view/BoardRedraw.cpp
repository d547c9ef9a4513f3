// The board view's paint, resize and the three levels of the redraw request.
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "station/document/Form2.h"
#include "station/view/MeasureTool.h"
#include "station/view/Renderer.h"
#include "station/view/SmallViews.h"
#include "station/view/ViewCaches.h"
#include "station/view/ViewTransform.h"

namespace {

void CopyBackBuffer(TForm2& form) {
    if (!form.BackBuffer || !form.PaintBox1) return;
    TCanvas* screen = form.PaintBox1->Canvas;
    screen->CopyMode = cmSrcCopy;
    screen->CopyRect(form.BackBufferRect, form.BackBuffer->Canvas, form.BackBufferRect);
}

// The overlays that live on the paint box only, drawn again over a copy of
// the back buffer.
void DrawOverlays(TForm2& form) {
    DrawNets(&form, form.ShowNetPairIndex, form.PaintBox1->Canvas, false);
    DrawCrossMark(&form, 1, 0, 0, 0, false);
    DrawCrossMark(&form, 1, 1, 0, 0, false);
    if (form.MeasureLineShown) {
        form.MeasureLineShown = false;
        DrawMeasureLine(&form, 0, 0, true);
    }
    if (form.RubberRectShown) form.DrawXorRect(form.DragStartX, form.DragStartY, form.DragEndX, form.DragEndY);
}

}  // namespace

void TForm2::FormPaint(TObject*) {
    // The main window has painted over the view and asked to be left alone once.
    if (SkipNextPaint) {
        SkipNextPaint = false;
        return;
    }
    if (Printing) {
        PaintDuringPrint = true;
        return;
    }
    Drawing = true;
    if (BackBuffer) {
        Fresh2Click(Fresh3);
    } else {
        // The first paint of a new window loads its board: the small views
        // show it from now on, not only once the mouse moves over it.
        LoadBoardView(this, true);
        if (BackBuffer) RedrawSmallViews(this);
    }
    AlignCrossShown = false;
    Drawing = false;
}

void TForm2::FormResize(TObject*) {
    // The first paint loads the board; until then there is nothing to refit.
    if (WindowState.get() != wsMinimized && BackBuffer) LoadBoardView(this, true);
}

void TForm2::Fresh2Click(TObject* Sender) {
    const auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item || !PaintBox1) return;
    switch (item->Tag) {
    case 1:
        if (!RedrawEnabled) return;
        if (AtHomeView) DropViewedHomeCache(this);
        if (CachesStale) {
            DropViewedHomeCache(this);
            CachesStale = false;
        }
        DrawBoard(this);
        break;
    case 10:
        CopyBackBuffer(*this);
        break;
    default:
        if (AtHomeView) DropViewedHomeCache(this);
        CopyBackBuffer(*this);
        DrawOverlays(*this);
        break;
    }
    AlignCrossShown = false;
}

void TForm2::GoHome1Click(TObject*) { RedrawView(); }
