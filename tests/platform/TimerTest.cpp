// Timers tick from the replaceable clock: in tests only when time advances.
#include "platform/forms/Timer.h"
#include "platform/system/types/Clock.h"

#include <gtest/gtest.h>

namespace {

void Advance(std::uint64_t ms) { Platform::CurrentManualClock()->Advance(ms); }

TEST(Timer, TicksOnlyWhenTheClockAdvances) {
    TTimer timer(nullptr);
    timer.Interval = 100;
    int ticks = 0;
    timer.OnTimer = [&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        ++ticks;
    };
    // Advance uses this pointer unchecked, so a missing manual clock has to end the test here.
    ASSERT_NE(Platform::CurrentManualClock(), nullptr);
    Advance(99);
    EXPECT_EQ(ticks, 0);
    Advance(1);
    EXPECT_EQ(ticks, 1);
    // Time stands at 100, so moving to 350 passes the ticks due at 200 and 300.
    Advance(250);   // two more intervals fell due
    EXPECT_EQ(ticks, 3);
    timer.Enabled = false;
    Advance(1000);
    EXPECT_EQ(ticks, 3);
    timer.Enabled = true;   // restarts the interval from now
    Advance(99);
    EXPECT_EQ(ticks, 3);
    Advance(1);
    EXPECT_EQ(ticks, 4);
}

TEST(Timer, HandlerMayStopOrFreeItsTimer) {
    auto* stopping = new TTimer(nullptr);
    stopping->Interval = 10;
    int stops = 0;
    stopping->OnTimer = [&](TObject* s) {
        ++stops;
        // Ten intervals fall due in the one Advance(100) below. Stopping in the first tick must
        // cancel the other nine.
        static_cast<TTimer*>(s)->Enabled = false;
    };
    auto* freeing = new TTimer(nullptr);
    freeing->Interval = 10;
    int frees = 0;
    freeing->OnTimer = [&](TObject* s) {
        ++frees;
        // The timer is gone when the handler returns, so nothing may touch it afterwards, and the
        // test deletes only the other timer.
        s->Free();
    };
    Advance(100);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(frees, 1);
    delete stopping;
}

TEST(Timer, ZeroIntervalNeverTicks) {
    TTimer timer(nullptr);
    timer.Interval = 0;
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    // An interval of 0 means no ticks, not a tick at every moment.
    Advance(10000);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
