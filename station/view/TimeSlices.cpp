// One slice of a redrawn drag preview: the back layers, then the top layer in
// grey, into the work bitmap, for about 50 ms at a time. No points, grid,
// nets or marks: the release renders everything.
#include "station/view/TimeSlices.h"

#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "platform/system/types/Clock.h"
#include "station/common/DragPreviewControls.h"
#include "station/document/Form2.h"
#include "station/view/BackLayers.h"
#include "station/view/Renderer.h"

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

// Streams middle layers from the stage's layer down towards 1 until they are
// all drawn or the slice is over; the next slice goes on with the layer after
// the last one drawn.
void StreamMiddleLayers(TForm2& form, TCanvas* work, const BackLayerOrder& order, const RenderOptions& options,
                        const Slice& slice) {
    BoardViewState::DragSlices& at = form.ViewState.slices;
    if (order.Streams()) {
        for (; at.layer >= 1; --at.layer) {
            const int layer = order.LayerAt(at.layer);
            if (layer >= 0 && layer < TForm2::MaxLayers)
                DrawImageFile(&form, layer, form.LayerFile[layer], false, work, options);
            if (slice.Over()) break;
        }
    }
    if (!order.Streams() || at.layer <= 1) ++at.stage;
    --at.layer;
}

}  // namespace

void TForm2::DrawImageStep() {
    if (!PanWorkImage || !PaintBox1) return;
    const RenderOptions options = ReadRenderOptions();
    const BackLayerOrder order = BackLayersOf(*this, options);
    TCanvas* work = PanWorkImage->Canvas;

    const TColor firstLayerColour = FirstLayerColor;
    FirstLayerColor = kPreviewFirstLayerColour;
    BoardViewState::DragSlices& at = ViewState.slices;
    if (PanRedrawPending) {
        PanRedrawPending = false;
        at.layer = order.firstStep;
        at.stage = BottomBuffer;
    }

    const Slice slice;
    while (at.stage < kDrawStagesDone) {
        switch (at.stage) {
        case BottomBuffer:
            if (order.bottomBuffer)
                DrawImageBuffer(this, LayerCount - 1, work, false, BottomImage, BottomImageCount, options);
            ++at.stage;
            break;
        case MiddleLayers: StreamMiddleLayers(*this, work, order, options, slice); break;
        case TopBuffer:
            if (options.showImage && LayerCount > 0)
                DrawImageBuffer(this, 0, work, false, TopImage, TopImageCount, options);
            ++at.stage;
            break;
        case Closing:
        case LastClosing: ++at.stage; break;
        default: at.stage = kDrawStagesDone;
        }
        if (slice.Over()) break;
    }

    TCanvas* screen = PaintBox1->Canvas;
    screen->CopyMode = cmSrcCopy;
    screen->CopyRect(PanRect, work, PanRect);
    SetDrawingTimer(at.stage < kDrawStagesDone);
    FirstLayerColor = firstLayerColour;
}
