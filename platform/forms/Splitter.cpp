/*
 * Resizes the neighbour of a dragged bar. A left press finds the control and records its size and
 * the mouse position; moves work out the new size from those starting values, and the release ends
 * the drag and reports it. Between drags control_ is null, which makes MouseMove change no more
 * than the cursor.
 */
#include "platform/forms/Splitter.h"

#include "platform/forms/WidgetHost.h"

#include <algorithm>

TSplitter::TSplitter(TComponent* owner) : TControl(owner, Platform::Forms::MakeHost(new QWidget)) {
    SetAlign(alLeft);
    SetBounds(GetLeft(), GetTop(), 3, 100);
    SetCursor(crHSplit);
}

TControl* TSplitter::FindControl() const {
    TWinControl* parent = GetParent();
    if (!parent || GetAlign() == alNone || GetAlign() == alClient) return nullptr;
    const TRect me = BoundsRect();
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        TControl* c = parent->GetControl(i);
        if (c == this || !c->Visible || c->GetAlign() != GetAlign()) continue;
        const TRect r = c->BoundsRect();
        switch (GetAlign()) {
        case alLeft: if (r.Right == me.Left) return c; break;
        case alRight: if (r.Left == me.Right) return c; break;
        case alTop: if (r.Bottom == me.Top) return c; break;
        case alBottom: if (r.Top == me.Bottom) return c; break;
        default: break;
        }
    }
    return nullptr;
}

// Measured in the parent because the bar can shift under the mouse while its neighbour is resized.
// With the bar at Left 100, x 2 gives 102.
int TSplitter::ParentPos(int x, int y) const { return Horizontal() ? GetTop() + y : GetLeft() + x; }

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        control_ = FindControl();
        moved_ = false;
        startPos_ = ParentPos(x, y);
        if (control_) startSize_ = Horizontal() ? control_->GetHeight() : control_->GetWidth();
    }
    TControl::MouseDown(button, shift, x, y);
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
    const TCursor shape = Horizontal() ? crVSplit : crHSplit;
    if (GetCursor() != shape) SetCursor(shape);
    if (control_ && shift.Contains(ssLeft)) {
        const int delta = ParentPos(x, y) - startPos_;
        const bool grows = GetAlign() == alLeft || GetAlign() == alTop;
        // A control aligned right or bottom grows against the axis: moving 10 pixels left gives
        // delta -10 and a size 10 larger.
        int size = startSize_ + (grows ? delta : -delta);
        // The rest of the parent keeps at least MinSize.
        const int extent = Horizontal() ? GetParent()->GetClientHeight() : GetParent()->GetClientWidth();
        // The bar's own thickness is counted here too, since just the resized control is left out.
        int others = 0;
        for (int i = 0; i < GetParent()->GetControlCount(); ++i) {
            TControl* c = GetParent()->GetControl(i);
            if (c == control_ || !c->Visible || c->GetAlign() == alClient || c->GetAlign() == alNone) continue;
            if (Horizontal() == (c->GetAlign() == alTop || c->GetAlign() == alBottom))
                others += Horizontal() ? c->GetHeight() : c->GetWidth();
        }
        // With an extent of 400, others 3 and MinSize 30 the size stops at 367. When the parent is
        // too small for both limits, the outer max lets MinSize win.
        size = std::max(MinSize, std::min(size, extent - others - MinSize));
        const int current = Horizontal() ? control_->GetHeight() : control_->GetWidth();
        if (size != current) {
            if (Horizontal()) control_->Height = size;
            else control_->Width = size;
            moved_ = true;
        }
    }
    TControl::MouseMove(shift, x, y);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && control_) {
        // Cleared before OnMoved runs, so the handler finds the drag already over.
        control_ = nullptr;
        if (moved_ && OnMoved) OnMoved(this);
        // The handler may have begun destroying the bar; the base class is then not called.
        if (Destroying()) return;
    }
    TControl::MouseUp(button, shift, x, y);
}
