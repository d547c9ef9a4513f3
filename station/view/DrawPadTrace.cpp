// One flash or one trace of a record at its board position, for the
// inspectors that show a single element. The board view's painter draws a
// flash, so its highlight covers what the view shows; a trace is drawn as
// the net highlight draws it, so that Show Net and the inspector give one
// trace one width. The positions are the mouse tools' own (BoardToScreen).
#include "platform/graphics/Canvas.h"
#include "station/document/Form2.h"
#include "station/view/LayerPainter.h"
#include "station/view/NetTrace.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"

namespace {

TPoint InspectorPixel(const TForm2& form, float x, float y) {
    int sx, sy;
    BoardToScreen(&form, &sx, &sy, x, y);
    return {sx, sy};
}

bool CanPaintAlone(const TForm2* form, const TCanvas* canvas, float scale) {
    return form && canvas && scale > 0 && form->ViewScale > 0;
}

}  // namespace

// The flash in the canvas's pen colour over its pen width, sizes taken at
// `scale`; the marked shapes are plain circles here.
void DrawPad(TForm2* form, TCanvas* canvas, float scale, BoardRecords::IMAGE_OBJ_DATA record) {
    // A pad without a size has nothing to show.
    if (record.SizeX <= 0 || !CanPaintAlone(form, canvas, scale)) return;
    TCanvas& c = *canvas;
    const int savedWidth = c.Pen->Width;
    LayerPainter::Setup setup;
    setup.target = &c;
    setup.direct = true;
    setup.layerColor = c.Pen->Color;
    setup.base = savedWidth;
    setup.markedShapes = false;
    setup.sizeScale = scale;
    LayerPainter painter(*form, setup);
    if (painter.TakeAperture(record)) {
        const TPoint centre = InspectorPixel(*form, record.X, record.Y);
        painter.FlashAt(record, centre.x, centre.y);
    }
    c.Pen->Width = savedWidth;
}

// The trace over the canvas's pen width, which it keeps.
void DrawTrace(TForm2* form, TCanvas* canvas, float scale, BoardRecords::IMAGE_OBJ_DATA record) {
    const int shape = record.Shape & BoardRecords::ImageShapeMask;
    // A deleted record, which the view leaves out.
    if (shape == BoardRecords::ShapeDeleted || !CanPaintAlone(form, canvas, scale)) return;
    TCanvas& c = *canvas;
    const int base = c.Pen->Width;
    NetTrace::Draw(c, InspectorPixel(*form, record.X, record.Y), InspectorPixel(*form, record.X2, record.Y2), shape,
                   NetTrace::HalfPixels(record.SizeX, scale), base);
}
