// One slice of a redrawn drag preview: the back layers, then the top layer in
// grey, into the work bitmap, for about 50 ms at a time. No points, grid,
// nets or marks: the release renders everything.
#include "station/view/TimeSlices.h"

#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "platform/system/Clock.h"
#include "station/document/Form2.h"
#include "station/view/BackLayers.h"
#include "station/view/DragPreviewControls.h"
#include "station/view/Renderer.h"

int DrawStage = kDrawStagesDone;
int DrawStageLayer = 0;

namespace {

// The first layer shows in this grey while the preview is drawn.
constexpr TColor kPreviewFirstLayerColour = static_cast<TColor>(0x00808080);

enum Stage : int { BottomBuffer = 1, MiddleLayers = 2, TopBuffer = 3, Closing = 4, LastClosing = 5 };

class Slice {
public:
    Slice() : start_(GetTickCount()) {}
    bool Over() const { return GetTickCount() - start_ > kDrawSliceMs; }

private:
    std::uint32_t start_;
};

// Streams middle layers from DrawStageLayer down towards 1 until they are
// all drawn or the slice is over; the next slice goes on with the layer after
// the last one drawn.
void StreamMiddleLayers(TForm2& form, TCanvas* work, const BackLayerOrder& order, const RenderOptions& options,
                        const Slice& slice) {
    if (order.Streams()) {
        for (; DrawStageLayer >= 1; --DrawStageLayer) {
            const int layer = order.LayerAt(DrawStageLayer);
            if (layer >= 0 && layer < TForm2::MaxLayers)
                DrawImageFile(&form, layer, form.LayerFile[layer], false, work, options);
            if (slice.Over()) break;
        }
    }
    if (!order.Streams() || DrawStageLayer <= 1) ++DrawStage;
    --DrawStageLayer;
}

}  // namespace

void TForm2::DrawImageStep() {
    if (!PanWorkImage || !PaintBox1) return;
    const RenderOptions options = ReadRenderOptions();
    const BackLayerOrder order = BackLayersOf(*this, options);
    TCanvas* work = PanWorkImage->Canvas;

    const TColor firstLayerColour = FirstLayerColor;
    FirstLayerColor = kPreviewFirstLayerColour;
    if (PanRedrawPending) {
        PanRedrawPending = false;
        DrawStageLayer = order.firstStep;
        DrawStage = BottomBuffer;
    }

    const Slice slice;
    while (DrawStage < kDrawStagesDone) {
        switch (DrawStage) {
        case BottomBuffer:
            if (order.bottomBuffer)
                DrawImageBuffer(this, LayerCount - 1, work, false, BottomImage, BottomImageCount, options);
            ++DrawStage;
            break;
        case MiddleLayers: StreamMiddleLayers(*this, work, order, options, slice); break;
        case TopBuffer:
            if (options.showImage && LayerCount > 0)
                DrawImageBuffer(this, 0, work, false, TopImage, TopImageCount, options);
            ++DrawStage;
            break;
        case Closing:
        case LastClosing: ++DrawStage; break;
        default: DrawStage = kDrawStagesDone;
        }
        if (slice.Over()) break;
    }

    TCanvas* screen = PaintBox1->Canvas;
    screen->CopyMode = cmSrcCopy;
    screen->CopyRect(PanRect, work, PanRect);
    SetDrawingTimer(DrawStage < kDrawStagesDone);
    FirstLayerColor = firstLayerColour;
}
