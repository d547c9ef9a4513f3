#include "platform/script/QueuedKeys.h"

#include "platform/forms/KeyTranslation.h"
#include "platform/forms/WidgetHost.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace Script {
namespace {

void PostKey(TWinControl* target, QEvent::Type type, WORD key) {
    bool keypad = false;
    const int qtKey = Platform::Forms::QtKeyOf(key, &keypad);
    QCoreApplication::postEvent(HostOf(*target).Widget(),
                                new QKeyEvent(type, qtKey, keypad ? Qt::KeypadModifier : Qt::NoModifier));
}

}  // namespace

void postKeyPress(TWinControl* target, WORD key) { PostKey(target, QEvent::KeyPress, key); }
void postKeyRelease(TWinControl* target, WORD key) { PostKey(target, QEvent::KeyRelease, key); }
}  // namespace Script
