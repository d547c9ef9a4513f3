/*
 * Leaves key and left-click events in Qt's queue with postEvent, so the calls return before any
 * widget has seen them. Keys are addressed to the control's Widget, clicks to its Client.
 */
#include "platform/script/QueuedKeys.h"

#include "platform/forms/KeyTranslation.h"
#include "platform/forms/WidgetHost.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace Script {
namespace {

void PostKey(TWinControl* target, QEvent::Type type, WORD key) {
    bool keypad = false;
    const int qtKey = Platform::Forms::QtKeyOf(key, &keypad);
    // The event must come from new, because the queue takes ownership of it and deletes it after
    // delivery.
    QCoreApplication::postEvent(HostOf(*target).Widget(),
                                new QKeyEvent(type, qtKey, keypad ? Qt::KeypadModifier : Qt::NoModifier));
}

}  // namespace

void postKeyPress(TWinControl* target, WORD key) { PostKey(target, QEvent::KeyPress, key); }
void postKeyRelease(TWinControl* target, WORD key) { PostKey(target, QEvent::KeyRelease, key); }

void postClick(TControl* target, int x, int y) {
    QWidget* widget = HostOf(*target).Client();
    const QPointF at(x, y);
    const QPointF global(widget->mapToGlobal(QPoint(x, y)));
    // Both events have the same priority, so the press is delivered before the release, which
    // reports no button still held.
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}
}  // namespace Script
