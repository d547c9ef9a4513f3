// The mark symbol in one of eight styles (MarkStyle.h). In a small view it
// is inverted so that drawing it again removes it; in the board view it is
// drawn at twice the size.
#include "platform/forms/PaintBox.h"
#include "station/common/MainWindow.h"
#include "station/common/RenderOptions.h"
#include "station/document/Form2.h"
#include "station/view/MarkColours.h"
#include "station/view/MarkStyle.h"
#include "station/view/SmallViews.h"
#include "station/view/Truncate.h"
#include "station/view/ViewTransform.h"

#include <algorithm>

namespace {

struct SymbolSize {
    int c = 20;   // half width
    int d = 20;   // half height
    int e = 0;    // slant
    int pen = 2;
};

SymbolSize SizeOf(int style, const TPaintBox& box, bool boardView) {
    SymbolSize s;
    switch (style) {
    case MarkCrossHairs:
        s.pen = 1;
        s.c = box.ClientWidth / 2;
        s.d = box.ClientHeight / 2;
        break;
    case MarkDiagonalCross: s.e = 20; break;
    case MarkSmallCrossWithCircle:
    case MarkSmallCross: s.c = s.d = 12; break;
    case MarkSmallDiagonalWithDiamond:
    case MarkSmallDiagonalCross: s.c = s.d = s.e = 12; break;
    default: break;
    }
    if (boardView) {
        s.c *= 2;
        s.d *= 2;
        s.e *= 2;
        s.pen = 2;
    } else if (style >= MarkSmallCrossWithCircle && style <= MarkSmallDiagonalCross) {
        s.pen = 1;
    }
    return s;
}

// A position from far-off board data is held where adding a symbol's size
// cannot overflow; the symbol stays as far off any view as before.
constexpr int kFarOff = 1 << 30;

int HeldInReach(long double pixel) { return TruncToInt(std::clamp<long double>(pixel, -kFarOff, kFarOff)); }

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

}  // namespace

void DrawMarkSymbol(TForm2* form, TPaintBox* box, float x, float y) {
    if (!form || !box || !TheMainWindow()) return;
    TCanvas& canvas = *box->Canvas;
    const bool boardView = box == form->PaintBox1;
    int px = 0, py = 0, style = 0;
    if (!boardView) {
        if (!SmallViewMarkShown()) return;
        if (!(form->ViewScale > 0)) return;
        BoardToScreen(form, &px, &py, x, y);
        px = HeldInReach(px);
        py = HeldInReach(py);
        style = TheMainWindow()->MarkStyleInUse();
        canvas.Pen->Mode = pmXor;
        canvas.Pen->Color = SmallViewMarkColour();
    } else {
        px = HeldInReach(x);
        py = HeldInReach(y);
        style = form->MarkStyle;
        canvas.Pen->Mode = pmCopy;
        canvas.Pen->Color = BoardViewMarkColour();
    }
    // A circle never fills: the board under the mark stays visible.
    canvas.Brush->Style = bsClear;
    canvas.Pen->Style = psSolid;
    const SymbolSize s = SizeOf(style, *box, boardView);
    const int c = s.c, d = s.d, e = s.e;
    canvas.Pen->Width = s.pen;

    if (style == MarkSmallCrossWithCircle) canvas.Ellipse(px - c, py - d, px + c, py + d);
    if (style == MarkSmallDiagonalWithDiamond) {
        const TPoint diamond[] = {{px - c, py - e}, {px + e, py - d}, {px + c, py + e}, {px - e, py + d}, {px - c, py - e}};
        canvas.Polyline(diamond, 4);
    }
    Line(canvas, px - c, py - e, px + c, py + e);
    Line(canvas, px + e, py - d, px - e, py + d);
    if (style == MarkCrossWithCircle) canvas.Ellipse(px - c, py - d, px + c, py + d);

    canvas.Pen->Mode = pmCopy;
    canvas.Pen->Width = 1;
}
