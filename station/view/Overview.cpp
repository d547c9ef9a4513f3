// The main window's overview: either following the board view's cursor at
// its own magnification, or the whole board with lines to the zoom marks.
// The whole-board picture of each side is cached while the overview keeps
// its size.
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "station/common/BorrowedView.h"
#include "station/common/MainWindow.h"
#include "station/common/SmallViewShared.h"
#include "station/document/Form2.h"
#include "station/view/RenderProgress.h"
#include "station/view/Renderer.h"
#include "station/view/SmallViews.h"
#include "station/view/SurfaceBitmap.h"
#include "station/view/ViewCaches.h"
#include "station/view/ViewTransform.h"

namespace {

// Gives the progress display its total: the top image's count if that image is present, otherwise
// flashes plus lines of layer 0, and 0 when no layer file is open.
long long LayerZeroRecords(const TForm2& form) {
    if (form.TopImage) return form.TopImageCount;
    // LayerCount is tested first so that entry 0 is looked at only when a layer exists; the cast
    // makes the sum run in long long, beyond the range of int.
    if (form.LayerCount > 0 && form.LayerFile[0].IsOpen())
        return static_cast<long long>(form.LayerTable[0].FlashCount) + form.LayerTable[0].LineCount;
    return 0;
}

// Layer 0 alone, drawn thin into the work bitmap, shown and kept as the
// viewed side's cache.
void DrawWholeBoard(TForm2& form, TPaintBox& box, const RenderOptions& options) {
    const int width = box.Width;
    const int height = box.Height;
    BeginRenderProgress(form, LayerZeroRecords(form), kRenderProgressThreshold);
    delete form.OverviewBitmap;
    // Nulled before the allocation so that the form holds no dangling pointer if NewSurfaceBitmap
    // throws.
    form.OverviewBitmap = nullptr;
    form.OverviewBitmap = NewSurfaceBitmap(width, height);
    TCanvas* work = form.OverviewBitmap->Canvas;
    work->Brush->Style = bsSolid;
    work->Brush->Color = form.Color.get();
    work->FillRect(Rect(0, 0, width, height));
    DrawLayerZero(&form, work, options);
    box.Canvas->CopyMode = cmSrcCopy;
    box.Canvas->Draw(0, 0, form.OverviewBitmap);
    // Stored from the work bitmap, which holds layer 0 alone; the caller draws nets and marks on
    // the box afterwards, so those can change without a rebuild of the cache.
    StoreViewCache(OverviewCacheOf(form), work, width, height);
    EndRenderProgress(form);
}

}  // namespace

// A cursor of -1, -1 means none is given, and the point kept from an earlier call is used again.
// While the whole board is shown with a zoom mark, a call with a cursor returns at once, since
// that picture does not depend on it.
void DrawOverview(TForm2* form, int cursorX, int cursorY, bool wholeBoard) {
    if (!form || !TheMainWindow() || form->Printing) return;
    TPaintBox* box = OverviewBox();
    if (!box || !box->Visible) return;
    const bool cursorGiven = cursorX != -1 || cursorY != -1;
    if (wholeBoard) {
        // Without a zoom mark there is nothing to point at: follow instead.
        if (!ZoomMarkExists(*form, 0) && !ZoomMarkExists(*form, 1)) wholeBoard = false;
        else if (cursorGiven) return;
    }
    SmallViewPoints& points = form->ViewState.smallViews.points;
    // Converted before ViewScale and the view window are overwritten below, while the form still
    // holds the board view's own.
    if (cursorGiven) ScreenToBoard(form, cursorX, cursorY, &points.overviewX, &points.overviewY);
    const int width = box->Width;
    const int height = box->Height;
    if (width < 1 || height < 1) return;

    BorrowedView borrowed(*form, *box, OverviewItems());
    const RenderOptions options = ReadRenderOptions();
    const float scale = static_cast<float>(TheMainWindow()->OverviewLook().scale);
    form->ViewScale = scale;
    SetBoardWindow(form);
    if (!wholeBoard) SetViewWindow(form, scale, points.overviewX, points.overviewY);
    FitViewScale(form);
    form->ClearPaintBox(box);

    // Both sides are checked, so a resize also drops the picture of the side that is not shown now
    // and would otherwise keep the old size.
    for (bool top : {true, false}) {
        const ViewCache cache = OverviewCacheOf(*form, top);
        if (cache.width != width || cache.height != height) cache.valid = false;
    }
    TCanvas* canvas = box->Canvas;
    if (wholeBoard) {
        const ViewCache cache = OverviewCacheOf(*form);
        if (cache.Fits(width, height)) {
            canvas->CopyMode = cmSrcCopy;
            canvas->Draw(0, 0, cache.bitmap);
        } else {
            DrawWholeBoard(*form, *box, options);
        }
    } else {
        DrawLayerZero(form, canvas, options);
        DrawPoints(form, canvas, form->ApsCount, PointKind::Aps, form->Side, form->ApsPoints, options);
    }
    DrawNets(form, form->ShowNetPairIndex, canvas, true, options);

    if (wholeBoard) {
        DrawCrossMark(form, 1, 0, 0, 0, true);
        DrawCrossMark(form, 1, 1, 0, 0, true);
    } else {
        TheMainWindow()->SetMarkStyleInUse(TheMainWindow()->OverviewLook().markStyle);
        DrawMarkSymbol(form, box, points.overviewX, points.overviewY);
    }
}
