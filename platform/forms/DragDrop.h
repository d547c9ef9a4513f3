#pragma once
// Dragging with the mouse inside a control, as the class library's drag and
// drop: with DragMode dmAutomatic a left press that moves a few pixels starts
// a drag; every move asks OnDragOver whether a drop there is accepted, and a
// release where it was accepted fires OnDragDrop.
#include "platform/forms/Control.h"

enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;

namespace Platform::Forms {

// The drag state of one control; the control feeds it its mouse events.
class DragTracker {
public:
    // Pixels the mouse must move with the button held before a drag starts.
    static constexpr int kThreshold = 5;

    // Arms a drag that starts once the mouse moves past the threshold (the
    // control calls it on a press in dmAutomatic, or from BeginDrag(false)).
    void Press(int x, int y);
    // Returns true while dragging (the move belongs to the drag).
    bool Move(TControl* self, const TDragOverEvent& over, int x, int y);
    // Ends a drag; fires the drop when the last position was accepted.
    void Release(TControl* self, const TDragDropEvent& drop, int x, int y);
    void Begin(TControl* self, const TDragOverEvent& over, int x, int y);
    void Cancel() { dragging_ = false; pressed_ = false; }
    bool Dragging() const { return dragging_; }

private:
    bool Ask(TControl* self, const TDragOverEvent& over, int x, int y, TDragState state);
    bool pressed_ = false;
    bool dragging_ = false;
    bool accepted_ = false;
    int startX_ = 0;
    int startY_ = 0;
};

}  // namespace Platform::Forms
