/*
 * Holds the one installed clock, through which the tick count, sleeping and wall time all go, and
 * the listeners that a manual clock calls when it moves. Both live in function-local statics, so
 * they are built on first use, even from another file's static initialiser.
 */
#include "platform/system/types/Clock.h"

#include <chrono>
#include <fmt/format.h>
#include <map>
#include <thread>
#include <vector>

namespace Platform {
namespace {

std::unique_ptr<Clock>& Installed() {
    static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    return clock;
}

// Ids only grow and the map is sorted by them, so listeners run in the order they were added.
std::map<int, ClockListener>& Listeners() {
    static std::map<int, ClockListener> listeners;
    return listeners;
}

int nextListenerId = 1;

}  // namespace

std::uint64_t SystemClock::NowMs() {
    // Set by the first call, which is the moment the count starts from.
    static const auto start = std::chrono::steady_clock::now();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

void SystemClock::SleepMs(std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::time_t SystemClock::WallTime() { return std::time(nullptr); }

void ManualClock::Advance(std::uint64_t ms) {
    now_ += ms;
    // A listener may add or remove listeners while it runs: walk the ids of
    // this moment and skip those removed meanwhile.
    std::vector<int> ids;
    for (const auto& entry : Listeners()) ids.push_back(entry.first);
    for (int id : ids) {
        auto it = Listeners().find(id);
        if (it == Listeners().end()) continue;
        // Called through a copy, because a listener that removes itself erases the map entry while
        // it is still running.
        const ClockListener listener = it->second;
        listener(now_);
    }
}

Clock& CurrentClock() { return *Installed(); }

void SetClock(std::unique_ptr<Clock> clock) {
    // Destroys the previous clock, so references from CurrentClock and pointers from
    // CurrentManualClock must not be kept across this call.
    Installed() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

ManualClock* CurrentManualClock() { return dynamic_cast<ManualClock*>(Installed().get()); }

int AddClockListener(ClockListener listener) {
    const int id = nextListenerId++;
    Listeners().emplace(id, std::move(listener));
    return id;
}

void RemoveClockListener(int id) { Listeners().erase(id); }

std::time_t WallTime() { return CurrentClock().WallTime(); }

std::string CTimeText(std::time_t seconds) {
    // Names in English whatever the locale, as ctime writes them.
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local {};
    if (!::localtime_r(&seconds, &local)) return "??? ??? ?? ??:??:?? ????\n";
    // The day's width of 3 supplies the blank after the month: "Jan  1", "Jan 12".
    return fmt::format("{} {}{:3d} {:02d}:{:02d}:{:02d} {}\n", kDays[local.tm_wday % 7], kMonths[local.tm_mon % 12],
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900);
}

}  // namespace Platform

// Keeps the low 32 bits, so the count wraps to 0 after about 49.7 days.
std::uint32_t GetTickCount() { return static_cast<std::uint32_t>(Platform::CurrentClock().NowMs()); }
void Sleep(std::uint32_t ms) { Platform::CurrentClock().SleepMs(ms); }
