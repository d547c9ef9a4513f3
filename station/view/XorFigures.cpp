// Inverting figures of the mouse tools: drawn twice, the picture is back.
#include "platform/forms/PaintBox.h"
#include "station/document/Form2.h"

namespace {

// Returns null without a paint box. The pen is set up again on each call because other drawing may
// have changed it; pmNot inverts the pixels whatever the pen's colour.
TCanvas* InvertingCanvas(TForm2& form) {
    if (!form.PaintBox1) return nullptr;
    TCanvas* canvas = form.PaintBox1->Canvas;
    canvas->Pen->Mode = pmNot;
    canvas->Pen->Width = 1;
    canvas->Pen->Style = psSolid;
    return canvas;
}

}  // namespace

// To erase the line, call again with the same ends in the same order.
void TForm2::DrawXorLine(int x1, int y1, int x2, int y2) {
    TCanvas* canvas = InvertingCanvas(*this);
    if (!canvas) return;
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
}

// Drawn as one closed path: a line leaves out its last pixel, so each corner is inverted once and
// does not flip back.
void TForm2::DrawXorRect(int x1, int y1, int x2, int y2) {
    TCanvas* canvas = InvertingCanvas(*this);
    if (!canvas) return;
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y1);
    canvas->LineTo(x2, y2);
    canvas->LineTo(x1, y2);
    canvas->LineTo(x1, y1);
}
