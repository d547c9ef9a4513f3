/*
 * An MDI child that paints a fan of coloured lines with a circle and lets the user drag a rubber
 * band over it. The band is inverted directly on the canvas, so every change erases the old
 * rectangle before drawing the new one, and a repaint during a drag puts it back. The wheel
 * changes the zoom and asks for a repaint.
 */
#include "platform/demo/DrawingDemo.h"

#include "platform/demo/DemoForms.h"

#include <algorithm>

TDemoDrawing::TDemoDrawing(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TDemoDrawing::BuildLayout() {
    Name = "";
    Caption = "Drawing";
    FormStyle = fsMDIChild;
    Color = clBlack;

    PaintBox1 = new TPaintBox(this);
    PaintBox1->Name = "PaintBox1";
    PaintBox1->Align = alClient;
    PaintBox1->Color = clBlack;
    PaintBox1->Cursor = crCross;
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    PaintBox1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        PaintBox1MouseDown(s, b, sh, x, y);
    };
    PaintBox1->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { PaintBox1MouseMove(s, sh, x, y); };
    PaintBox1->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        PaintBox1MouseUp(s, b, sh, x, y);
    };

    OnMouseWheel = [this](TObject* s, TShiftState sh, int d, TPoint p, bool& h) { FormMouseWheel(s, sh, d, p, h); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TDemoDrawing::PaintBox1Paint(TObject*) {
    TCanvas* c = PaintBox1->Canvas;
    const int w = PaintBox1->Width;
    const int h = PaintBox1->Height;
    c->Pen->Mode = pmCopy;
    c->Pen->Width = 1;
    c->Brush->Style = bsSolid;
    c->Brush->Color = clBlack;
    c->FillRect(Rect(0, 0, w, h));
    static const TColor colors[] = {clRed, clLime, clYellow, clAqua, clFuchsia, clWhite};
    for (int i = 0; i <= 24; ++i) {
        c->Pen->Color = colors[i % 6];
        c->MoveTo(0, h - 1);
        // The end points spread evenly along the top edge, and a larger zoom draws them together:
        // with w at 480 and i at 12, x is 240 at zoom 1 and 120 at zoom 2.
        c->LineTo(i * w / (24 * Zoom), 0);
        c->MoveTo(0, h - 1);
        c->LineTo(w - 1, h - 1 - i * h / (24 * Zoom));
    }
    c->Pen->Color = clLime;
    c->Pen->Width = 3;
    // A clear brush keeps the circle from covering the lines inside it.
    c->Brush->Style = bsClear;
    c->Ellipse(w / 2 - 40, h / 2 - 40, w / 2 + 40, h / 2 + 40);
    c->Pen->Width = 1;
    // The new picture has no band: draw it again while a drag is on.
    if (Dragging) DrawXorRect(DragStart, DragEnd);
}

// Inverting the same pixels twice restores them, so one call draws the band and a second with the
// same corners removes it.
void TDemoDrawing::DrawXorRect(const TPoint& a, const TPoint& b) {
    TCanvas* c = PaintBox1->Canvas;
    c->Pen->Mode = pmNot;
    c->Pen->Width = 1;
    c->Pen->Style = psSolid;
    c->MoveTo(a.x, a.y);
    c->LineTo(b.x, a.y);
    c->LineTo(b.x, b.y);
    c->LineTo(a.x, b.y);
    c->LineTo(a.x, a.y);
    c->Pen->Mode = pmCopy;
}

void TDemoDrawing::PaintBox1MouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
    if (button != mbLeft) return;
    Dragging = true;
    // The band starts as a single point and is drawn at once, so that the first move has something
    // to erase.
    DragStart = DragEnd = TPoint(x, y);
    DrawXorRect(DragStart, DragEnd);
}

void TDemoDrawing::PaintBox1MouseMove(TObject*, TShiftState, int x, int y) {
    if (DemoFrame) DemoFrame->ShowCursorAt(x, y);
    if (!Dragging) return;
    // Erase with the old corner, move the corner, draw again; any other order leaves traces.
    DrawXorRect(DragStart, DragEnd);
    // The mouse can leave the box during a drag, so the corner is held inside: at a width of 460,
    // x = 500 becomes 459.
    DragEnd = TPoint(std::clamp(x, 0, PaintBox1->Width - 1), std::clamp(y, 0, PaintBox1->Height - 1));
    DrawXorRect(DragStart, DragEnd);
}

void TDemoDrawing::PaintBox1MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    if (!Dragging) return;
    // Removes the band while its corners are still known. Releasing any button ends the drag.
    DrawXorRect(DragStart, DragEnd);
    Dragging = false;
}

void TDemoDrawing::FormMouseWheel(TObject*, TShiftState, int delta, TPoint, bool& handled) {
    // Each wheel event moves one step, whatever its size. The lower limit of 1 also keeps the
    // divisor in PaintBox1Paint above zero.
    Zoom = std::clamp(Zoom + (delta > 0 ? 1 : -1), 1, 8);
    PaintBox1->Invalidate();
    handled = true;
}

void TDemoDrawing::FormClose(TObject*, TCloseAction& action) { action = caFree; }
