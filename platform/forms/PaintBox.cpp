/*
 * Joins the control to its surface widget: the constructor attaches the canvas with a callback for
 * the colour, and sets another that paints on exposure unless the control is being destroyed.
 * Invalidate and Repaint only ask the surface, so OnPaint is reached through that second callback.
 */
#include "platform/forms/PaintBox.h"

#include "platform/forms/SurfaceWidget.h"
#include "platform/graphics/Bitmap.h"

#include <QImage>

using Platform::Forms::SurfaceHost;
using Platform::Forms::SurfaceOf;
using Platform::Forms::SurfaceWidget;

TPaintBox::TPaintBox(TComponent* owner) : TControl(owner, new SurfaceHost), canvas_(std::make_unique<TCanvas>()) {
    // A paint box's first size, given before its surface is made, which then
    // is not first made at Qt's size of a new window.
    constexpr int kDefaultSize = 105;
    SetBounds(GetLeft(), GetTop(), kDefaultSize, kDefaultSize);
    SurfaceWidget* surface = SurfaceOf(*this);
    surface->Attach(Canvas, [this] { return GetColor(); });
    surface->onExpose = [this] {
        if (!Destroying()) Paint();
    };
}

// Detaches while canvas_ still exists, since members are destroyed after this body.
TPaintBox::~TPaintBox() { SurfaceOf(*this)->Detach(); }

// Font and brush colour are set anew each time, so a handler's changes to them don't last into the
// next OnPaint.
void TPaintBox::Paint() {
    Canvas->Font->Assign(Font);
    Canvas->Brush->Color = GetColor();
    if (OnPaint) OnPaint(this);
}

TColor TPaintBox::GetColor() const {
    if (ParentColor && GetParent()) return GetParent()->GetColor();
    return TControl::GetColor();
}

// Setting even the parent's present colour ends the following of the parent.
void TPaintBox::SetColor(const TColor& value) {
    ParentColor = false;
    TControl::SetColor(value);
}

void TPaintBox::Invalidate() { SurfaceOf(*this)->Invalidate(); }

void TPaintBox::Repaint() { Invalidate(); }

TColor TPaintBox::SurfacePixel(int x, int y) const { return Canvas->Pixels[x][y]; }

void TPaintBox::CopySurfaceTo(TBitmap* bitmap) const {
    const QImage& image = SurfaceOf(*this)->Image();
    bitmap->SetSize(image.width(), image.height());
    *bitmap->Image() = image.copy();
}
