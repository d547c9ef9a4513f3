#pragma once
// A bar between two aligned controls that the user drags to resize the
// control on its aligned side (the one it was aligned against). The size
// stays at least MinSize and leaves MinSize for the rest of the parent;
// OnMoved fires when a drag that changed the size ends.
#include "platform/forms/Control.h"

class TSplitter : public TControl {
public:
    explicit TSplitter(TComponent* owner);

    int MinSize = 30;
    TNotifyEvent OnMoved;

    // The control it resizes; null when none touches it.
    TControl* FindControl() const;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool Horizontal() const { return GetAlign() == alTop || GetAlign() == alBottom; }
    int ParentPos(int x, int y) const;
    TControl* control_ = nullptr;
    int startPos_ = 0;
    int startSize_ = 0;
    bool moved_ = false;
};
