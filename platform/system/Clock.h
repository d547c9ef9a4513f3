#pragma once
// One clock for GetTickCount, Sleep and every timer, so that tests can
// replace it and advance time by hand instead of sleeping.
#include <cstdint>
#include <functional>
#include <memory>

namespace Platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t NowMs() = 0;
    virtual void SleepMs(std::uint32_t ms) = 0;
};

// Milliseconds since the process started, from the monotonic clock.
class SystemClock final : public Clock {
public:
    std::uint64_t NowMs() override;
    void SleepMs(std::uint32_t ms) override;
};

// A clock that moves only when told to. Sleep advances it.
class ManualClock final : public Clock {
public:
    std::uint64_t NowMs() override { return now_; }
    void SleepMs(std::uint32_t ms) override { Advance(ms); }
    // Moves time forward and lets the listeners (timers) fire what fell due.
    void Advance(std::uint64_t ms);

private:
    std::uint64_t now_ = 0;
};

Clock& CurrentClock();
void SetClock(std::unique_ptr<Clock> clock);   // nullptr restores the system clock
ManualClock* CurrentManualClock();              // null unless a manual clock is in use

// Called after a manual clock moved, with the new time; timers register here.
using ClockListener = std::function<void(std::uint64_t nowMs)>;
int AddClockListener(ClockListener listener);
void RemoveClockListener(int id);

}  // namespace Platform

std::uint32_t GetTickCount();
void Sleep(std::uint32_t ms);
