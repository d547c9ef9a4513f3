#pragma once
// A drawing child of the layer demonstration: a paint box that draws a fan of
// lines in OnPaint, an inverting rubber band while the left button is held,
// and the cursor position in the frame's status bar.
#include "platform/forms/Form.h"
#include "platform/forms/PaintBox.h"

class TDemoDrawing : public TForm {
public:
    explicit TDemoDrawing(TComponent* owner);

    TPaintBox* PaintBox1 {};

    bool Dragging {};
    TPoint DragStart {};
    TPoint DragEnd {};
    int Zoom {1};

    void PaintBox1Paint(TObject* sender);
    void PaintBox1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void PaintBox1MouseMove(TObject* sender, TShiftState shift, int x, int y);
    void PaintBox1MouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void FormMouseWheel(TObject* sender, TShiftState shift, int delta, TPoint pos, bool& handled);
    void FormClose(TObject* sender, TCloseAction& action);

private:
    void BuildLayout();
    // Drawn twice it restores the picture.
    void DrawXorRect(const TPoint& a, const TPoint& b);
};
