#include "platform/system/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, ManualClockMovesOnlyWhenAdvancedAndTellsListeners) {
    auto* clock = Platform::CurrentManualClock();
    ASSERT_NE(clock, nullptr) << "the test main installs a manual clock for every test";
    const auto start = GetTickCount();
    std::vector<std::uint64_t> seen;
    const int id = Platform::AddClockListener([&](std::uint64_t now) { seen.push_back(now); });
    EXPECT_EQ(GetTickCount(), start);
    Sleep(100);
    clock->Advance(50);
    Platform::RemoveClockListener(id);
    clock->Advance(10);
    EXPECT_EQ(GetTickCount(), start + 160);
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{start + 100, start + 150}));
}
