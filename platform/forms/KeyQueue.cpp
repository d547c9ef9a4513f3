#include "platform/forms/KeyQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace Platform::Forms {
namespace {

class KeyDropper : public QObject {
public:
    // The number of event-loop turns left during which keys are dropped.
    int turnsLeft = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
        }
    }

    void Start() {
        if (turnsLeft == 0) QCoreApplication::instance()->installEventFilter(this);
        turnsLeft = 2;
        Turn(++generation_);
    }

private:
    // Key events already queued by the window system are delivered within
    // the loop's next turns; a posted call marks the end of each turn.
    void Turn(int generation) {
        QTimer::singleShot(0, this, [this, generation] {
            if (generation != generation_) return;  // a newer flush took over
            if (--turnsLeft > 0) {
                Turn(generation);
                return;
            }
            QCoreApplication::instance()->removeEventFilter(this);
        });
    }

    int generation_ = 0;
};

}  // namespace

void RemovePendingKeyMessages() {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease, QEvent::ShortcutOverride})
        QCoreApplication::removePostedEvents(nullptr, type);
    static KeyDropper* dropper = new KeyDropper;
    dropper->Start();
}

}  // namespace Platform::Forms
