/*
 * Turns the mouse events of a source control into drag callbacks on whatever control lies under
 * the pointer. Press arms a drag, Move goes on to Begin once past the threshold, and Begin and
 * every later Move run Ask, which finds the control, fires its OnDragOver and stores the answer in
 * Target. Release acts on that stored answer and does not ask again, so a drop depends on the last
 * Ask.
 */
#include "platform/forms/DragDrop.h"

#include "platform/forms/WidgetHost.h"

#include <QApplication>
#include <QPointer>

#include <cstdlib>

namespace Platform::Forms {

// The control the mouse was last over, followed through its widget so that
// a control freed during the drag is never asked again; and the drag
// cursor while it shows.
struct DragTracker::Target {
    QPointer<QWidget> widget;
    TControl* control = nullptr;
    bool accepted = false;
    bool cursorShown = false;

    // The order matters: the QPointer turns null when Qt deletes the widget, and only a live
    // widget vouches for the raw control pointer that is read next.
    TControl* Alive() const { return widget && control && !control->Destroying() ? control : nullptr; }

    void ShowCursor() {
        const QCursor cursor = CursorOf(accepted ? crDrag : crNoDrop);
        // Qt stacks override cursors. The first call pushes one and later calls replace it, so the
        // single restore in HideCursor undoes the whole drag.
        if (cursorShown) {
            QApplication::changeOverrideCursor(cursor);
        } else {
            QApplication::setOverrideCursor(cursor);
            cursorShown = true;
        }
    }
    void HideCursor() {
        if (cursorShown) QApplication::restoreOverrideCursor();
        cursorShown = false;
    }
    ~Target() { HideCursor(); }
};

namespace {

// The control under a point of the screen: first among the source's own
// window, whatever the window system stacks above it, then anywhere.
TControl* ControlAt(const QPoint& global, QWidget* near, QWidget*& widget) {
    QWidget* top = near->window();
    const QPoint inTop = top->mapFromGlobal(global);
    QWidget* w = nullptr;
    if (top->rect().contains(inTop)) {
        w = top->childAt(inTop);
        // childAt gives null over the window's bare surface, so the window itself stands in.
        if (!w) w = top;
    } else {
        w = QApplication::widgetAt(global);
    }
    for (; w; w = w->parentWidget())
        if (TControl* control = ControlOfWidget(w)) {
            widget = w;
            return control;
        }
    widget = nullptr;
    return nullptr;
}

}  // namespace

DragTracker::DragTracker() : target_(std::make_unique<Target>()) {}

DragTracker::~DragTracker() = default;

void DragTracker::Press(int x, int y) {
    pressed_ = true;
    startX_ = x;
    startY_ = y;
}

void DragTracker::Ask(TControl* source, int x, int y) {
    QWidget* sourceClient = HostOf(*source).Client();
    const QPoint global = sourceClient->mapToGlobal(QPoint(x, y));
    QWidget* widget = nullptr;
    TControl* over = ControlAt(global, sourceClient, widget);
    if (over && over->Destroying()) over = nullptr;

    TControl* previous = target_->Alive();
    if (previous && previous != over && previous->OnDragOver) {
        const QPoint at = HostOf(*previous).Client()->mapFromGlobal(global);
        bool ignored = false;
        previous->OnDragOver(previous, source, at.x(), at.y(), dsDragLeave, ignored);
    }
    // A control that was left and entered again gets dsDragEnter, since only the last target is
    // remembered.
    const TDragState state = over && over == previous ? dsDragMove : dsDragEnter;
    target_->widget = widget;
    target_->control = over;
    // Without a handler the class library refuses the drop.
    bool accept = false;
    if (over && over->OnDragOver) {
        const QPoint at = HostOf(*over).Client()->mapFromGlobal(global);
        over->OnDragOver(over, source, at.x(), at.y(), state, accept);
    }
    // The handler may have destroyed its own control, so its yes counts only if the target is
    // still alive.
    target_->accepted = accept && target_->Alive();
    target_->ShowCursor();
}

void DragTracker::Begin(TControl* source, int x, int y) {
    pressed_ = false;
    dragging_ = true;
    // With no previous target, the first Ask sends no dsDragLeave and reports dsDragEnter.
    target_->control = nullptr;
    target_->widget = nullptr;
    Ask(source, x, y);
}

bool DragTracker::Move(TControl* source, int x, int y) {
    if (!dragging_) {
        if (!pressed_) return false;
        // Either axis is enough: after a press at (10, 10), a move to (14, 6) still waits, while
        // (15, 10) starts the drag.
        if (std::abs(x - startX_) < kThreshold && std::abs(y - startY_) < kThreshold) return false;
        Begin(source, x, y);
        return true;
    }
    Ask(source, x, y);
    return true;
}

void DragTracker::Release(TControl* source, int x, int y) {
    const bool wasDragging = dragging_;
    pressed_ = false;
    dragging_ = false;
    target_->HideCursor();
    // The target is copied out and the tracker reset before OnDragDrop runs, so the handler finds
    // no drag in progress and the normal cursor back.
    TControl* over = target_->Alive();
    const bool accepted = target_->accepted;
    target_->accepted = false;
    target_->control = nullptr;
    target_->widget = nullptr;
    if (!wasDragging || !accepted || !over || !over->OnDragDrop) return;
    const QPoint global = HostOf(*source).Client()->mapToGlobal(QPoint(x, y));
    const QPoint at = HostOf(*over).Client()->mapFromGlobal(global);
    over->OnDragDrop(over, source, at.x(), at.y());
}

void DragTracker::Cancel() {
    dragging_ = false;
    pressed_ = false;
    target_->HideCursor();
    target_->accepted = false;
    target_->control = nullptr;
    target_->widget = nullptr;
}

}  // namespace Platform::Forms
