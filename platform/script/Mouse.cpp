/*
 * Builds Qt mouse events from a control, a button and client coordinates and delivers them to the
 * control's client widget. Press, move and release go through Send and SendTo, whose sendEvent is
 * synchronous, so the widget has handled the event when the call returns. mouseDownAt first looks
 * up the child widget under the point, while clickOnScreen goes through the test library at window
 * level and leaves it to Qt to pick the receiver.
 */
#include "platform/script/Mouse.h"

#include "platform/forms/ModalDriver.h"
#include "platform/forms/WidgetHost.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace Script {
namespace {

Qt::MouseButton QtButton(TMouseButton button) {
    switch (button) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

// Only the buttons named in shift. The button that causes a press or release is added or taken out
// by the caller.
Qt::MouseButtons HeldButtons(TShiftState shift) {
    Qt::MouseButtons held;
    if (shift.Contains(ssLeft)) held |= Qt::LeftButton;
    if (shift.Contains(ssRight)) held |= Qt::RightButton;
    if (shift.Contains(ssMiddle)) held |= Qt::MiddleButton;
    return held;
}

Qt::KeyboardModifiers Modifiers(TShiftState shift) {
    Qt::KeyboardModifiers m;
    if (shift.Contains(ssShift)) m |= Qt::ShiftModifier;
    if (shift.Contains(ssCtrl)) m |= Qt::ControlModifier;
    if (shift.Contains(ssAlt)) m |= Qt::AltModifier;
    return m;
}

void SendTo(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int x, int y,
            TShiftState shift) {
    const QPointF at(x, y);
    QMouseEvent event(type, at, QPointF(widget->mapToGlobal(at.toPoint())), button, held, Modifiers(shift));
    QApplication::sendEvent(widget, &event);
}

void Send(TControl* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int x, int y,
          TShiftState shift) {
    SendTo(HostOf(*target).Client(), type, button, held, x, y, shift);
}

}  // namespace

void mouseDown(TControl* target, TMouseButton button, int x, int y, TShiftState shift) {
    const Qt::MouseButton b = QtButton(button);
    // Qt counts the pressed button among those held during its own press, so a left press with
    // ssRight in shift reports left and right.
    Send(target, QEvent::MouseButtonPress, b, HeldButtons(shift) | b, x, y, shift);
}

void mouseMove(TControl* target, int x, int y, TShiftState shift) {
    // A move has no causing button, so a drag shows only through shift: pass ssLeft to drag with
    // the left button.
    Send(target, QEvent::MouseMove, Qt::NoButton, HeldButtons(shift), x, y, shift);
}

void mouseUp(TControl* target, TMouseButton button, int x, int y, TShiftState shift) {
    const Qt::MouseButton b = QtButton(button);
    // Qt no longer counts the released button as held, so it is masked out even when shift names
    // it: releasing left with ssLeft and ssRight leaves right alone.
    Send(target, QEvent::MouseButtonRelease, b, HeldButtons(shift) & ~Qt::MouseButtons(b), x, y, shift);
}

void rightClick(TControl* target, int x, int y, TShiftState shift) {
    mouseDown(target, mbRight, x, y, shift);
    // The press has already run its handlers here, and target is used again for the request and
    // the release, so it must outlive them.
    QWidget* widget = HostOf(*target).Client();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(x, y), widget->mapToGlobal(QPoint(x, y)),
                              Modifiers(shift));
    QApplication::sendEvent(widget, &request);
    mouseUp(target, mbRight, x, y, shift);
}

void mouseWheel(TControl* target, int delta, int x, int y, TShiftState shift) {
    QWidget* widget = HostOf(*target).Client();
    const QPointF at(x, y);
    // The pixel delta stays empty and the angle delta is vertical only.
    QWheelEvent event(at, QPointF(widget->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, delta), HeldButtons(shift),
                      Modifiers(shift), Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void mouseDownAt(TWinControl* window, TMouseButton button, int x, int y, TShiftState shift) {
    QWidget* client = HostOf(*window).Client();
    // childAt gives null where no child covers the point; the press then goes to the window's own
    // client widget.
    QWidget* widget = client->childAt(x, y);
    if (!widget) widget = client;
    // The receiver expects its own coordinates: for a child placed at (30, 40), the client point
    // (35, 50) becomes (5, 10).
    const QPoint at = widget->mapFrom(client, QPoint(x, y));
    const Qt::MouseButton b = QtButton(button);
    SendTo(widget, QEvent::MouseButtonPress, b, HeldButtons(shift) | b, at.x(), at.y(), shift);
}

void clickOnScreen(TControl* target, TMouseButton button, int x, int y) {
    QWidget* widget = HostOf(*target).Client();
    // The guarded pointer turns null if the press destroys the window, which the test before the
    // release relies on.
    QPointer<QWindow> window = widget->window()->windowHandle();
    if (!window || !widget->isVisible()) return fail("A click on the screen needs a control that is shown.");
    const QPoint local = widget->mapTo(widget->window(), QPoint(x, y));
    // The test library reads the point (0, 0) as the window's middle.
    if (local.isNull()) return fail("A click on the screen cannot be at the window's own corner.");
    const Qt::MouseButton b = QtButton(button);
    // The test library's clicks lie apart by more than a double click's
    // interval; the press may close the window, which then takes no release.
    QTest::mousePress(window, b, Qt::NoModifier, local);
    if (window) QTest::mouseRelease(window, b, Qt::NoModifier, local);
}

}  // namespace Script
