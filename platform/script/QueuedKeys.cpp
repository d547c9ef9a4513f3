#include "platform/script/QueuedKeys.h"

#include "platform/forms/KeyTranslation.h"
#include "platform/forms/WidgetHost.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace Script {
void postKeyPress(TWinControl* target, WORD key) {
    bool keypad = false;
    const int qtKey = Platform::Forms::QtKeyOf(key, &keypad);
    QCoreApplication::postEvent(HostOf(*target).Widget(),
                                new QKeyEvent(QEvent::KeyPress, qtKey, keypad ? Qt::KeypadModifier : Qt::NoModifier));
}
}  // namespace Script
