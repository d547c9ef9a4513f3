#include "platform/testing/QueuedCalls.h"

#include "platform/forms/Application.h"

#include <QCoreApplication>
#include <QEvent>

namespace Platform::Testing {
namespace {

// Sees every event of the program's objects; counts the queued calls.
class QueuedCallCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MetaCall) ++count;
        return false;
    }
};

}  // namespace

int RunQueuedCalls() {
    QueuedCallCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    Application->ProcessMessages();
    QCoreApplication::instance()->removeEventFilter(&counter);
    return counter.count;
}

}  // namespace Platform::Testing
