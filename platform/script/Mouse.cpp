#include "platform/script/Mouse.h"

#include "platform/forms/ModalDriver.h"
#include "platform/forms/WidgetHost.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWindow>

QT_BEGIN_NAMESPACE
// Qt's GUI library hands a window a mouse event as the window system does
// (Qt's own test library declares it so).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

namespace Script {
namespace {

Qt::MouseButton QtButton(TMouseButton button) {
    switch (button) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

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

// Milliseconds between two clicks on the screen: far more than any double
// click's interval.
constexpr int kClicksApart = 10'000;

}  // namespace

void mouseDown(TControl* target, TMouseButton button, int x, int y, TShiftState shift) {
    const Qt::MouseButton b = QtButton(button);
    Send(target, QEvent::MouseButtonPress, b, HeldButtons(shift) | b, x, y, shift);
}

void mouseMove(TControl* target, int x, int y, TShiftState shift) {
    Send(target, QEvent::MouseMove, Qt::NoButton, HeldButtons(shift), x, y, shift);
}

void mouseUp(TControl* target, TMouseButton button, int x, int y, TShiftState shift) {
    const Qt::MouseButton b = QtButton(button);
    Send(target, QEvent::MouseButtonRelease, b, HeldButtons(shift) & ~Qt::MouseButtons(b), x, y, shift);
}

void rightClick(TControl* target, int x, int y, TShiftState shift) {
    mouseDown(target, mbRight, x, y, shift);
    QWidget* widget = HostOf(*target).Client();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(x, y), widget->mapToGlobal(QPoint(x, y)),
                              Modifiers(shift));
    QApplication::sendEvent(widget, &request);
    mouseUp(target, mbRight, x, y, shift);
}

void mouseWheel(TControl* target, int delta, int x, int y, TShiftState shift) {
    QWidget* widget = HostOf(*target).Client();
    const QPointF at(x, y);
    QWheelEvent event(at, QPointF(widget->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, delta), HeldButtons(shift),
                      Modifiers(shift), Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void mouseDownAt(TWinControl* window, TMouseButton button, int x, int y, TShiftState shift) {
    QWidget* client = HostOf(*window).Client();
    QWidget* widget = client->childAt(x, y);
    if (!widget) widget = client;
    const QPoint at = widget->mapFrom(client, QPoint(x, y));
    const Qt::MouseButton b = QtButton(button);
    SendTo(widget, QEvent::MouseButtonPress, b, HeldButtons(shift) | b, at.x(), at.y(), shift);
}

void clickOnScreen(TControl* target, TMouseButton button, int x, int y) {
    static int timestamp = 0;
    QWidget* widget = HostOf(*target).Client();
    QPointer<QWindow> window = widget->window()->windowHandle();
    if (!window || !widget->isVisible()) return fail("A click on the screen needs a control that is shown.");
    const QPointF local(widget->mapTo(widget->window(), QPoint(x, y)));
    const QPointF global(widget->mapToGlobal(QPoint(x, y)));
    const Qt::MouseButton b = QtButton(button);
    timestamp += kClicksApart;
    qt_handleMouseEvent(window, local, global, b, b, QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
    if (window)
        qt_handleMouseEvent(window, local, global, Qt::NoButton, b, QEvent::MouseButtonRelease, Qt::NoModifier,
                            timestamp + 1);
}

}  // namespace Script
