#pragma once
// Dragging a control with the mouse, as the class library's drag and drop:
// with DragMode dmAutomatic a left press that moves a few pixels starts a
// drag. Every move asks the control under the mouse (the dragged one, or
// any other of the program's windows) through its OnDragOver whether it
// takes the drop there; the cursor shows the answer, and a release where
// it was taken fires that control's OnDragDrop with the dragged control as
// Source.
#include "platform/forms/Control.h"

#include <memory>

enum TDragMode { dmManual, dmAutomatic };

namespace Platform::Forms {

// The drag state of one control; the control feeds it its mouse events, in
// its own client pixels.
class DragTracker {
public:
    // Pixels the mouse must move with the button held before a drag starts.
    static constexpr int kThreshold = 5;

    DragTracker();
    ~DragTracker();
    DragTracker(const DragTracker&) = delete;
    DragTracker& operator=(const DragTracker&) = delete;

    // Arms a drag that starts once the mouse moves past the threshold (the
    // control calls it on a press in dmAutomatic, or from BeginDrag(false)).
    void Press(int x, int y);
    // Returns true while dragging (the move belongs to the drag).
    bool Move(TControl* source, int x, int y);
    // Ends a drag; fires the drop when the control under the mouse took it.
    void Release(TControl* source, int x, int y);
    void Begin(TControl* source, int x, int y);
    void Cancel();
    bool Dragging() const { return dragging_; }

private:
    struct Target;
    void Ask(TControl* source, int x, int y);

    std::unique_ptr<Target> target_;
    bool pressed_ = false;
    bool dragging_ = false;
    int startX_ = 0;
    int startY_ = 0;
};

}  // namespace Platform::Forms
