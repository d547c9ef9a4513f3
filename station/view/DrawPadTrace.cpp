// One flash or one trace of a record at its board position, for the
// inspectors that show a single element. The board view's painter draws the
// shape, so a highlight covers what the view shows; the positions are the
// mouse tools' own (BoardToScreen).
#include "platform/graphics/Canvas.h"
#include "station/document/Form2.h"
#include "station/view/LayerPainter.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"

namespace {

TPoint InspectorPixel(const TForm2& form, float x, float y) {
    int sx, sy;
    BoardToScreen(&form, &sx, &sy, x, y);
    return {sx, sy};
}

// A painter of one element in the canvas's pen colour over its pen width,
// sizes taken at `scale`. The marked shapes are plain circles here, and a
// trace of a rotated rectangle ends in squares as the net highlight draws it.
template <typename Paint>
void PaintAlone(TForm2* form, TCanvas* canvas, float scale, const BoardRecords::IMAGE_OBJ_DATA& record,
                Paint paint) {
    if (!form || !canvas || !(scale > 0) || !(form->ViewScale > 0)) return;
    TCanvas& c = *canvas;
    const int savedWidth = c.Pen->Width;
    LayerPainter::Setup setup;
    setup.target = &c;
    setup.direct = true;
    setup.layerColor = c.Pen->Color;
    setup.base = savedWidth;
    setup.markedShapes = false;
    setup.sizeScale = scale;
    setup.rotatedLineEnds = true;
    LayerPainter painter(*form, setup);
    if (painter.TakeAperture(record)) paint(painter);
    c.Pen->Width = savedWidth;
}

}  // namespace

void DrawPad(TForm2* form, TCanvas* canvas, float scale, BoardRecords::IMAGE_OBJ_DATA record) {
    // A pad without a size has nothing to show.
    if (record.SizeX <= 0) return;
    PaintAlone(form, canvas, scale, record, [&](LayerPainter& painter) {
        const TPoint centre = InspectorPixel(*form, record.X, record.Y);
        painter.FlashAt(record, centre.x, centre.y);
    });
}

void DrawTrace(TForm2* form, TCanvas* canvas, float scale, BoardRecords::IMAGE_OBJ_DATA record) {
    PaintAlone(form, canvas, scale, record, [&](LayerPainter& painter) {
        painter.LineBetween(InspectorPixel(*form, record.X, record.Y), InspectorPixel(*form, record.X2, record.Y2));
    });
}
