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

    // Input arrives again at once; the turns still posted do nothing.
    void Stop() {
        if (turnsLeft == 0) return;
        turnsLeft = 0;
        ++generation_;
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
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

// Made on first use, kept for the life of the process.
EventDropper* keyDropper = nullptr;
EventDropper* mouseDropper = nullptr;

}  // namespace

void RemovePendingKeyMessages() {
    if (!keyDropper) keyDropper = new EventDropper(kKeyEvents);
    RemovePending(*keyDropper, kKeyEvents);
}

void RemovePendingMouseMessages() {
    if (!mouseDropper) mouseDropper = new EventDropper(kMouseEvents);
    RemovePending(*mouseDropper, kMouseEvents);
}

void StopDroppingInput() {
    if (keyDropper) keyDropper->Stop();
    if (mouseDropper) mouseDropper->Stop();
}

}  // namespace Platform::Forms
