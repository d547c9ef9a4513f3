#pragma once
// A paint box: a control with a canvas of its own. The canvas draws on a
// persistent surface of the paint box's size, at any time, and what is drawn
// shows at the next repaint. OnPaint runs from the event loop when the paint
// box was exposed (shown, resized, uncovered) or invalidated; a resize keeps
// the pixels that still fit and clears the new area to Color.
#include "platform/forms/Control.h"
#include "platform/graphics/Canvas.h"

#include <memory>

class TBitmap;

class TPaintBox : public TControl {
    std::unique_ptr<TCanvas> canvas_;  // declared first: Canvas is bound to it

public:
    explicit TPaintBox(TComponent* owner);
    ~TPaintBox() override;

    TCanvas* const Canvas = canvas_.get();
    // Color is the parent's until the program sets the paint box's own.
    bool ParentColor = true;
    TNotifyEvent OnPaint;

    // Both run OnPaint from the event loop, as the window system's repaint does.
    void Invalidate() override;
    void Repaint() override;
    TColor GetColor() const override;
    void SetColor(const TColor& value) override;

    // The surface as it is now (tests read pixels here, never from the screen).
    TColor SurfacePixel(int x, int y) const;
    void CopySurfaceTo(TBitmap* bitmap) const;

protected:
    virtual void Paint();
};
