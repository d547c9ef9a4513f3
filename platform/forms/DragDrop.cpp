#include "platform/forms/DragDrop.h"

#include <cstdlib>

namespace Platform::Forms {

void DragTracker::Press(int x, int y) {
    pressed_ = true;
    startX_ = x;
    startY_ = y;
}

bool DragTracker::Ask(TControl* self, const TDragOverEvent& over, int x, int y, TDragState state) {
    // Without a handler the class library refuses the drop.
    bool accept = false;
    if (over) over(self, self, x, y, state, accept);
    accepted_ = accept;
    return accept;
}

void DragTracker::Begin(TControl* self, const TDragOverEvent& over, int x, int y) {
    pressed_ = false;
    dragging_ = true;
    Ask(self, over, x, y, dsDragEnter);
}

bool DragTracker::Move(TControl* self, const TDragOverEvent& over, int x, int y) {
    if (!dragging_) {
        if (!pressed_) return false;
        if (std::abs(x - startX_) < kThreshold && std::abs(y - startY_) < kThreshold) return false;
        Begin(self, over, x, y);
        return true;
    }
    Ask(self, over, x, y, dsDragMove);
    return true;
}

void DragTracker::Release(TControl* self, const TDragDropEvent& drop, int x, int y) {
    const bool wasDragging = dragging_;
    pressed_ = false;
    dragging_ = false;
    if (wasDragging && accepted_ && drop) drop(self, self, x, y);
    accepted_ = false;
}

}  // namespace Platform::Forms
