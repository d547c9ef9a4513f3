#include "platform/forms/LoopKeys.h"

#include "platform/forms/KeyTranslation.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/system/types/Clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <deque>

namespace Platform::Forms {
namespace {

bool IsDroppedInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        return true;
    case QEvent::Close:
        // The close button; the program's own closes are not input.
        return event.spontaneous();
    default:
        return false;
    }
}

class KeyTaker : public QObject {
public:
    int holders = 0;
    // One entry per key message taken: whether it was Esc.
    std::deque<bool> keys;
    std::uint64_t lastPump = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            keys.push_back(VirtualKeyOf(static_cast<QKeyEvent&>(*event)) == VK_ESCAPE);
            return true;
        case QEvent::ShortcutOverride:
            // Accepted, so that no shortcut fires; the key itself follows.
            event->accept();
            return true;
        default:
            return IsDroppedInput(*event);
        }
    }
};

KeyTaker& Taker() {
    static KeyTaker* taker = new KeyTaker;
    return *taker;
}

// Lets the window system hand over what it holds; the filter takes the keys.
// A loop asks far more often than a user types: once a clock tick is enough.
void Pump(KeyTaker& taker) {
    taker.lastPump = CurrentClock().NowMs();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace

LoopKeys::LoopKeys() {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    KeyTaker& taker = Taker();
    if (taker.holders++ == 0) app->installEventFilter(&taker);
    Pump(taker);
    taker.keys.clear();
}

LoopKeys::~LoopKeys() {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    KeyTaker& taker = Taker();
    if (--taker.holders > 0) return;
    app->removeEventFilter(&taker);
    taker.keys.clear();
}

bool LoopKeys::TakeEscape() {
    if (!QCoreApplication::instance()) return false;
    KeyTaker& taker = Taker();
    if (taker.keys.empty() && CurrentClock().NowMs() != taker.lastPump) Pump(taker);
    if (taker.keys.empty()) return false;
    const bool escape = taker.keys.front();
    taker.keys.pop_front();
    return escape;
}

}  // namespace Platform::Forms
