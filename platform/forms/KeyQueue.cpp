#include "platform/forms/KeyQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace Platform::Forms {
namespace {

using EventTypes = std::vector<QEvent::Type>;
const EventTypes kKeyEvents = {QEvent::KeyPress, QEvent::KeyRelease, QEvent::ShortcutOverride};
const EventTypes kMouseEvents = {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                     QEvent::MouseButtonDblClick, QEvent::Wheel};

class EventDropper : public QObject {
public:
    explicit EventDropper(const EventTypes& types) : types_(types) {}

    // The number of event-loop turns left during which the events are dropped.
    int turnsLeft = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        return std::find(types_.begin(), types_.end(), event->type()) != types_.end();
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

    EventTypes types_;
    int generation_ = 0;
};

void RemovePending(EventDropper& dropper, const EventTypes& types) {
    if (!QCoreApplication::instance()) return;
    for (QEvent::Type type : types) QCoreApplication::removePostedEvents(nullptr, type);
    dropper.Start();
}

}  // namespace

void RemovePendingKeyMessages() {
    static EventDropper* dropper = new EventDropper(kKeyEvents);
    RemovePending(*dropper, kKeyEvents);
}

void RemovePendingMouseMessages() {
    static EventDropper* dropper = new EventDropper(kMouseEvents);
    RemovePending(*dropper, kMouseEvents);
}

}  // namespace Platform::Forms
