#pragma once
// A figure drawn with its own pen and brush, such as the colour swatches of a
// bar. Outside the figure the parent shows through.
#include "platform/forms/Control.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Pen.h"

class TCanvas;

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TControl {
    TPen pen_;       // first: Pen and Brush are bound to them
    TBrush brush_;

public:
    explicit TShape(TComponent* owner);

    Property<TShapeType> Shape = BindProperty<&TShape::GetShape, &TShape::SetShape>(this);
    // Their fields are plain: a change shows when the event loop next waits.
    TPen* const Pen = &pen_;
    TBrush* const Brush = &brush_;

    TShapeType GetShape() const { return shape_; }
    void SetShape(const TShapeType& value);

    // For the layer: draws the figure on a canvas of the control's size.
    void DrawFigure(TCanvas* canvas) const;
    // The same with the canvas's own pen and brush.
    void TraceFigure(TCanvas* canvas) const;
    // Whether pen, brush or shape changed since it was last drawn.
    bool LookChanged() const;
    void LookShown();

private:
    TShapeType shape_ = stRectangle;
    TPen shownPen_;
    TBrush shownBrush_;
    TShapeType shownShape_ = stRectangle;
};
