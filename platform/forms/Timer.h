#pragma once
// A timer component over the replaceable clock: with a manual clock (tests)
// it ticks only when the test advances time, once for each interval that
// fell due; with the system clock it runs from the event loop.
#include "platform/forms/Component.h"
#include "platform/forms/Control.h"

#include <cstdint>
#include <memory>

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    Property<unsigned> Interval = BindProperty<&TTimer::GetInterval, &TTimer::SetInterval>(this);
    Property<bool> Enabled = BindProperty<&TTimer::GetEnabled, &TTimer::SetEnabled>(this);
    TNotifyEvent OnTimer;

    unsigned GetInterval() const { return interval_; }
    void SetInterval(const unsigned& value);
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(const bool& value);

private:
    struct Engine;
    void Restart();
    void ClockMoved(std::uint64_t nowMs);
    void Tick();

    unsigned interval_ = 1000;
    bool enabled_ = true;
    std::uint64_t dueMs_ = 0;
    int clockListener_ = 0;
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
