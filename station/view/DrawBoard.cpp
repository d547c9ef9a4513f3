// The full render: the layers back to front, the points, the net highlight
// and the overlays, at the home view through the per-side cache.
#include "platform/forms/HourGlass.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasBands.h"
#include "platform/system/types/Clock.h"
#include "platform/system/text/SysText.h"
#include "station/common/ChannelRangePanel.h"
#include "station/common/StatusPanels.h"
#include "station/document/Form2.h"
#include "station/view/BackLayers.h"
#include "station/view/MeasureTool.h"
#include "station/view/RenderProgress.h"
#include "station/view/Renderer.h"
#include "station/view/SharedBandWalk.h"
#include "station/view/SmallViews.h"
#include "station/view/SurfaceBitmap.h"
#include "station/view/ViewCaches.h"

#include <algorithm>

namespace {

// The layers behind the top buffer, drawn back to front onto `canvas`. Away
// from the home view the outer layers come from their buffers only when
// those exist.
void DrawBackLayers(TForm2& form, TCanvas* canvas, const RenderOptions& options, bool home) {
    if (!options.showImage) return;
    const int count = form.LayerCount;
    if (!options.light && !home) {
        // Layers that have a buffer are left out of the file loop. With four layers and both
        // buffers, layer 3 comes from BottomImage, the loop draws files 2 and 1, and DrawLayers
        // puts layer 0 on top.
        const int lowest = form.TopImage ? 1 : 0;
        const int highest = form.BottomImage ? count - 2 : count - 1;
        if (form.BottomImage)
            DrawImageBuffer(&form, count - 1, canvas, false, form.BottomImage, form.BottomImageCount, options);
        for (int j = highest; j >= lowest; --j) DrawImageFile(&form, j, form.LayerFile[j], false, canvas, options);
        return;
    }
    const BackLayerOrder order = BackLayersOf(form, options);
    if (order.bottomBuffer)
        DrawImageBuffer(&form, count - 1, canvas, false, form.BottomImage, form.BottomImageCount, options);
    // Steps run down to 1, and the order object maps each step to a layer number, so the sequence
    // of files is decided in BackLayersOf and not here.
    for (int step = order.firstStep; step >= 1; --step) {
        const int layer = order.LayerAt(step);
        DrawImageFile(&form, layer, form.LayerFile[layer], false, canvas, options);
    }
}

// The lists the walks of a picture's layers kept for each other go with the
// picture.
struct KeptWalkListsGo {
    ~KeptWalkListsGo() { SharedBandWalk::LetKeptListsGo(); }
};

// Every layer, back to front. A layer's bands go on to the next layer as
// they finish; the picture is whole on return.
void DrawLayers(TForm2& form, TCanvas& canvas, const RenderOptions& options, bool home) {
    const KeptWalkListsGo lists;  // goes after the series and its bands
    CanvasBandsSeries layers(canvas, kLayerBands);
    DrawBackLayers(form, &canvas, options, home);
    if (options.showImage) {
        // At home the top layer is taken from TopImage with no fallback; away from home its file
        // is drawn when there is no such buffer.
        if (home || form.TopImage) DrawImageBuffer(&form, 0, &canvas, false, form.TopImage, form.TopImageCount, options);
        else DrawImageFile(&form, 0, form.LayerFile[0], false, &canvas, options);
    }
    // The caller draws the points onto the same canvas next, so the bands must be finished or
    // layers could land on top of them.
    layers.Finish();
}

// The number of records a home render goes through, as the total for the progress display. The
// bottom buffer counts only from two layers on, since with one layer it would count layer 0 twice.
// With light set, only the top buffer is counted.
long long HomeRecordTotal(const TForm2& form, const RenderOptions& options) {
    long long total = 0;
    if (!options.showImage) return total;
    if (!options.light) {
        if (form.LayerCount > 1) total += form.BottomImageCount;
        for (int j = form.LayerCount - 2; j >= 1; --j)
            if (form.LayerFile[j].IsOpen())
                total += static_cast<long long>(form.LayerTable[j].FlashCount) + form.LayerTable[j].LineCount;
    }
    return total + form.TopImageCount;
}

void ShowRenderTime(std::uint32_t startTicks) {
    // The unsigned difference stays right when the tick counter wraps around once between the two
    // readings.
    const double seconds = (GetTickCount() - startTicks) * 0.001;
    SetStatusPanelText(kRenderTimePanel, FloatToStr(seconds) + " Second");
}

}  // namespace

void FillWithFormColour(TForm2& form, TCanvas& canvas, const TRect& area) {
    canvas.Pen->Style = psSolid;
    canvas.Pen->Mode = pmCopy;
    canvas.Pen->Width = 1;
    canvas.Pen->Color = form.Color.get();
    canvas.Brush->Style = bsSolid;
    canvas.Brush->Color = form.Color.get();
    canvas.FillRect(area);
}

void TForm2::ClearPaintBox(TPaintBox* box) {
    if (!box) return;
    FillWithFormColour(*this, *box->Canvas, Rect(0, 0, box->Width, box->Height));
    // The fill has painted over the alignment cross, so it no longer counts as shown.
    if (box == PaintBox1) AlignCrossShown = false;
}

// Renders the board in two stages. First the layers and points come from the cache, from a home
// render through the back buffer, or from a direct render on the screen. Then nets, leader lines
// and the measure line go onto the screen alone, so neither the back buffer nor the cache receives
// them from here.
void DrawBoard(TForm2* form, const RenderOptions& options) {
    TPaintBox* box = form->PaintBox1;
    if (!box) return;
    if (form->LayerCount < 1) {
        form->ClearPaintBox(box);
        return;
    }
    const int width = box->Width;
    const int height = box->Height;
    if (width < 1 || height < 1) return;
    if (!form->BackBuffer || form->BackBuffer->Width != width || form->BackBuffer->Height != height) {
        delete form->BackBuffer;
        // Cleared before the allocation, so that a failure there does not leave a pointer to the
        // deleted bitmap.
        form->BackBuffer = nullptr;
        form->BackBuffer = NewSurfaceBitmap(width, height);
        form->BackBufferRect = Rect(0, 0, width, height);
    }
    TCanvas* screen = box->Canvas;
    TCanvas* back = form->BackBuffer->Canvas;
    const TRect area = form->BackBufferRect;

    // The early returns all lie above this line, so none of them leaves the flag set.
    form->Drawing = true;
    const bool home = form->AtHomeView;
    const ViewCache cache = HomeCacheOf(*form);
    bool cached = false;
    if (home) {
        screen->CopyMode = cmSrcCopy;
        if (cache.Fits(width, height)) {
            screen->Draw(0, 0, cache.bitmap);
            // The back buffer gets the cached picture too, so it matches the screen's layers and
            // points as it does after a render.
            back->Draw(0, 0, cache.bitmap);
            cached = true;
        }
    }
    const std::uint32_t start = GetTickCount();
    HourGlass busy;

    if (!cached) {
        const ChannelRangeHidden rangeHidden;
        if (home) {
            // At home the picture is built in the back buffer and reaches the screen in one copy
            // when layers and points are complete.
            BeginRenderProgress(*form, HomeRecordTotal(*form, options), kRenderProgressThreshold);
            FillWithFormColour(*form, *back, area);
            DrawLayers(*form, *back, options, true);
            DrawPoints(form, back, form->ApsCount, PointKind::Aps, form->Side, form->ApsPoints, options);
            DrawPoints(form, back, form->PartsCount, PointKind::Parts, form->Side, form->PartsPoints, options);
            screen->CopyMode = cmSrcCopy;
            screen->CopyRect(area, back, area);
            EndRenderProgress(*form);

            // Stored before the overlays are drawn: nets and marks can change without making the
            // cached picture wrong.
            StoreViewCache(cache, back, width, height);
        } else {
            // Away from home the layers appear on the screen as they are drawn; the back buffer
            // receives its copy afterwards, and nothing is cached.
            form->ClearPaintBox(box);
            DrawLayers(*form, *screen, options, false);
            DrawPoints(form, screen, form->ApsCount, PointKind::Aps, form->Side, form->ApsPoints, options);
            DrawPoints(form, screen, form->PartsCount, PointKind::Parts, form->Side, form->PartsPoints, options);
            back->CopyMode = cmSrcCopy;
            back->CopyRect(area, screen, area);
        }
    }

    DrawNets(form, form->ShowNetPairIndex, screen, false, options);
    // Mode 1 draws from the remembered points, so the zeros passed as the position are not used.
    DrawCrossMark(form, 1, 0, 0, 0, false);
    DrawCrossMark(form, 1, 1, 0, 0, false);
    if (form->MeasureLineShown) {
        // The new picture has covered the old line, so it must not count as shown when it is drawn
        // again.
        form->MeasureLineShown = false;
        DrawMeasureLine(form, 0, 0, true);
    }
    // Needed here as well as in ClearPaintBox, because the home paths replace the picture without
    // calling that.
    form->AlignCrossShown = false;
    form->Drawing = false;
    busy.Restore();
    // The clock started after the cache copy, so on a cache hit the time covers little more than
    // the overlays.
    ShowRenderTime(start);
}

// Reads the options anew on each call, so a changed setting takes effect with the next render; a
// picture from the cache keeps the settings it was rendered with.
void DrawBoard(TForm2* form) { DrawBoard(form, ReadRenderOptions()); }
