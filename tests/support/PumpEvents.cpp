#include "tests/support/PumpEvents.h"

#include "platform/app/AppHost.h"

#include <chrono>
#include <thread>

bool PumpUntil(const std::function<bool()>& done) {
    // Real time: the other party does not follow the test clock.
    for (int i = 0; i < 400 && !done(); ++i) {
        Platform::ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Platform::ProcessPendingEvents();
    return done();
}
