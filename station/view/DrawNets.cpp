// The net highlight: the one or two nets of a MarkedNets pair drawn over the
// picture from the bottom buffer, the middle layer files and the top buffer.
#include "platform/forms/HourGlass.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Canvas.h"
#include "records/LayerFileIO.h"
#include "station/common/SmallViewShared.h"
#include "station/document/Form2.h"
#include "station/view/NetTrace.h"
#include "station/view/Renderer.h"
#include "station/view/Truncate.h"
#include "station/view/ViewTransform.h"

#include <algorithm>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageShapeMask;
using BoardRecords::ShapeDeleted;
using BoardRecords::ShapeRoundedRectangle;
using Ext = long double;

// Walks each open middle layer's file record by record and draws at once what belongs to the pair,
// so no layer is held in memory. It divides by the view scale and needs one net above zero, both
// of which DrawNets checks first.
void StreamMiddleLayers(TForm2& form, int pairIndex, TCanvas& canvas, const RenderOptions& options) {
    int netA = form.MarkedNets[pairIndex];
    int netB = form.MarkedNets[pairIndex + 1];
    // A lone net fills both places: 7 and 0 become 7 and 7, so records with Net 0 do not match the
    // empty place.
    if (netA <= 0) netA = netB;
    if (netB <= 0) netB = netA;
    BoardViewState::NetHighlight& drawn = form.ViewState.nets;
    // Compared after the filling above, so 7 and 0 followed by 0 and 7 counts as the same pair and
    // leaves the flags alone.
    if (netA != drawn.lastPairA || netB != drawn.lastPairB) {
        std::fill(std::begin(form.LayerFlag), std::end(form.LayerFlag), std::uint8_t{1});
        drawn.lastPairA = netA;
        drawn.lastPairB = netB;
    }
    bool bigA = false, bigB = false;
    if (form.NetIndex) {
        bigA = netA > 0 && form.GetNetValue(netA) >= options.bigNetLines;
        bigB = netB > 0 && form.GetNetValue(netB) >= options.bigNetLines;
    }
    const int base = options.thinNet ? 1 : 2;
    const int actionLayers = std::clamp(options.actionLayers, 1, std::max(form.LayerCount, 1));
    const float scale = form.ViewScale;
    const Ext invScale = 1.0f / scale;
    const float minX = form.ViewWindow[ViewMinX], minY = form.ViewWindow[ViewMinY];
    const float maxX = form.ViewWindow[ViewMaxX], maxY = form.ViewWindow[ViewMaxY];
    auto toX = [&](float x) { return PixelX(TruncToInt(x * invScale), form.ViewFlipX, form.ViewOriginX); };
    auto toY = [&](float y) { return PixelY(TruncToInt(y * invScale), form.ViewFlipY, form.ViewOriginY); };

    // The last segment drawn, remembered for this call only.
    bool haveSegment = false;
    TPoint lastFrom, lastTo;

    canvas.Pen->Mode = pmCopy;
    canvas.Pen->Style = psSolid;
    canvas.Brush->Style = bsSolid;
    // Runs from the bottom towards the top, so with a copying pen the upper layers cover the
    // lower. The first and last layers are left to the buffers.
    for (int j = form.LayerCount - 2; j >= 1; --j) {
        Platform::File& file = form.LayerFile[j];
        const TForm2::LAYER_HEAD_DATA& header = form.LayerTable[j];
        if (!file.IsOpen() || !file.Seek(header.FirstOffset)) continue;
        // With 6 layers, layer 4 is at distance 4 when Side is above zero and at distance 1
        // otherwise; with two action layers only the second case makes it one.
        const int fromViewedSide = form.Side > 0 ? j : form.LayerCount - j - 1;
        const bool action = fromViewedSide < actionLayers;
        TColor colour = form.LayerColor[j];
        LayerFiles::RecordStream stream(file, static_cast<long long>(header.FlashCount) + header.LineCount);
        while (const IMAGE_OBJ_DATA* next = stream.Next()) {
            const IMAGE_OBJ_DATA& r = *next;
            if (r.Net != netA && r.Net != netB) continue;
            // Beyond the action layers only lines are drawn, and they keep the layer's own colour.
            if (r.Kind != ImageKindLine && !action) continue;
            if (r.Kind >= 16 || r.Net < 0) continue;
            const bool isBig = r.Net == netA ? bigA : bigB;
            if (isBig && options.bigNetMode == 2 && r.Kind == ImageKindLine) continue;
            const int shape = r.Shape & ImageShapeMask;
            if (shape == ShapeRoundedRectangle && form.ObjBoard) continue;
            if (action) colour = r.Net == netB && netB != netA ? options.netColorB : options.netColorA;
            if ((r.Kind & 1) == 0 || shape == ShapeDeleted) continue;
            // Dropped only when both ends lie past the same edge: in a window from 0 to 100, a
            // line from -10 to 110 crosses the view and stays.
            if ((r.X < minX && r.X2 < minX) || (r.Y < minY && r.Y2 < minY) || (r.X > maxX && r.X2 > maxX) ||
                (r.Y > maxY && r.Y2 > maxY))
                continue;
            const TPoint a(toX(r.X), toY(r.Y));
            const TPoint b(toX(r.X2), toY(r.Y2));
            // Zoomed out, many neighbouring short segments truncate to the same two pixels; a
            // repeat of the last one drawn is skipped, across layers too.
            if (haveSegment && a == lastFrom && b == lastTo) continue;
            haveSegment = true;
            lastFrom = a;
            lastTo = b;
            canvas.Pen->Color = colour;
            canvas.Brush->Color = colour;
            if (isBig && options.bigNetMode == 1) {
                canvas.Pen->Width = 1;
                canvas.MoveTo(a.x, a.y);
                canvas.LineTo(b.x, b.y);
                continue;
            }
            NetTrace::Draw(canvas, a, b, shape, NetTrace::HalfPixels(r.SizeX, scale), base);
        }
    }
    canvas.Pen->Width = 1;
}

}  // namespace

void DrawNets(TForm2* form, int pairIndex, TCanvas* canvas, bool bufferedOnly, const RenderOptions& options) {
    // The pairs overlap: index 1 takes entries 1 and 2, so index 2 reads up to entry 3. The
    // negated test also turns away a scale that is no number.
    if (!options.showNet || !canvas || pairIndex < 0 || pairIndex > 2 || !(form->ViewScale > 0)) return;
    if (form->MarkedNets[pairIndex] < 1 && form->MarkedNets[pairIndex + 1] < 1) return;
    const bool overviewCached = form->Side > 0 ? form->TopOverviewCached : form->BottomOverviewCached;
    const TPaintBox* overview = OverviewBox();
    if (overview && canvas == overview->Canvas && overviewCached) return;

    // DrawImageBuffer takes the code apart again: for pair 1 of 6 layers, 1011 gives pair 1 and
    // layer 11 - 6 = 5, the bottom, while 1006 gives layer 0.
    const int code = pairIndex * 1000;
    // With a single layer both codes would name layer 0, so only the top call below is made.
    if (!bufferedOnly && form->LayerCount > 1)
        DrawImageBuffer(form, code + 2 * form->LayerCount - 1, canvas, false, form->BottomImage,
                        form->BottomImageCount, options);
    if (!bufferedOnly && form->LayerCount > 2) {
        const HourGlass busy;
        StreamMiddleLayers(*form, pairIndex, *canvas, options);
    }
    DrawImageBuffer(form, code + form->LayerCount, canvas, false, form->TopImage, form->TopImageCount, options);
    form->AlignCrossShown = false;
}

void DrawNets(TForm2* form, int pairIndex, TCanvas* canvas, bool bufferedOnly) {
    DrawNets(form, pairIndex, canvas, bufferedOnly, ReadRenderOptions());
}
