/*
 * Checks tick count, wall time and time text against a clock that moves only when a test moves it.
 * The clock is shared by the whole process, so ticks are compared with a value read at the start,
 * while the wall time is set outright. The text test also changes the process's time zone and puts
 * it back at the end.
 */
#include "platform/system/types/Clock.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(Clock, ManualClockMovesOnlyWhenAdvancedAndTellsListeners) {
    auto* clock = Platform::CurrentManualClock();
    ASSERT_NE(clock, nullptr) << "the test main installs a manual clock for every test";
    const auto start = GetTickCount();
    std::vector<std::uint64_t> seen;
    const int id = Platform::AddClockListener([&](std::uint64_t now) { seen.push_back(now); });
    EXPECT_EQ(GetTickCount(), start);
    // Sleep moves the manual clock instead of waiting, and the listener hears start + 100, then
    // start + 150. The last 10 ticks come after its removal, so they show in the count alone.
    Sleep(100);
    clock->Advance(50);
    Platform::RemoveClockListener(id);
    clock->Advance(10);
    EXPECT_EQ(GetTickCount(), start + 160);
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{start + 100, start + 150}));
}

TEST(Clock, WallTimeIsSetByTestsAndMovesWithTheTicks) {
    auto* clock = Platform::CurrentManualClock();
    ASSERT_NE(clock, nullptr);
    clock->SetWallTime(1700000000);
    EXPECT_EQ(Platform::WallTime(), 1700000000);
    clock->Advance(2500);
    // 2500 ms add two whole seconds; the half second left over doesn't show.
    EXPECT_EQ(Platform::WallTime(), 1700000002);
}

TEST(Clock, CTimeTextIsTheCLibrarysForm) {
    const char* saved = std::getenv("TZ");
    // Copied at once, since setenv may invalidate the text getenv returned.
    const std::string savedZone = saved ? saved : "";
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    EXPECT_EQ(Platform::CTimeText(0), "Thu Jan  1 00:00:00 1970\n");
    EXPECT_EQ(Platform::CTimeText(1700000000), "Tue Nov 14 22:13:20 2023\n");
    // A zone with daylight saving, across the year: the library's own text.
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    // A week plus 3671 seconds shifts the time of day by 1:01:11 at each of the 66 steps, so
    // hours, minutes and seconds vary along with the date.
    for (std::time_t t = 1600000000; t < 1640000000; t += 3600 * 24 * 7 + 3671) {
        char expected[32];
        ASSERT_NE(::ctime_r(&t, expected), nullptr);
        EXPECT_EQ(Platform::CTimeText(t), expected);
    }
    if (saved) ::setenv("TZ", savedZone.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}
