#pragma once
// One clock for GetTickCount, Sleep, every timer and the date and time that
// files are stamped with, so that tests can replace it and advance time by
// hand instead of sleeping.
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace Platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t NowMs() = 0;
    virtual void SleepMs(std::uint32_t ms) = 0;
    // Seconds since 1970-01-01 00:00 UTC, as time() gives them.
    virtual std::time_t WallTime() = 0;
};

// Milliseconds since the process started, from the monotonic clock.
class SystemClock final : public Clock {
public:
    std::uint64_t NowMs() override;
    void SleepMs(std::uint32_t ms) override;
    std::time_t WallTime() override;
};

// A clock that moves only when told to. Sleep advances it.
class ManualClock final : public Clock {
public:
    std::uint64_t NowMs() override { return now_; }
    void SleepMs(std::uint32_t ms) override { Advance(ms); }
    // Starts at 0 (1970) and moves with Advance.
    std::time_t WallTime() override { return wallStart_ + static_cast<std::time_t>(now_ / 1000); }
    // Moves time forward and lets the listeners (timers) fire what fell due.
    void Advance(std::uint64_t ms);
    // The wall time as of now; later advances move it on.
    void SetWallTime(std::time_t seconds) { wallStart_ = seconds - static_cast<std::time_t>(now_ / 1000); }

private:
    std::uint64_t now_ = 0;
    std::time_t wallStart_ = 0;
};

Clock& CurrentClock();
void SetClock(std::unique_ptr<Clock> clock);   // nullptr restores the system clock
ManualClock* CurrentManualClock();              // null unless a manual clock is in use

// Called after a manual clock moved, with the new time; timers register here.
using ClockListener = std::function<void(std::uint64_t nowMs)>;
int AddClockListener(ClockListener listener);
void RemoveClockListener(int id);

// The current clock's wall time.
std::time_t WallTime();
// A wall time as the C library's ctime writes it, in local time:
// "Thu Jan  1 00:00:00 1970\n".
std::string CTimeText(std::time_t seconds);

}  // namespace Platform

std::uint32_t GetTickCount();
void Sleep(std::uint32_t ms);
