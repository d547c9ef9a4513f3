/*
 * Ticks come from one of two sources: Qt's timer, whose timeout runs Tick under Guarded, or
 * ClockMoved, which acts only under a manual clock. A changed interval or enabled state goes
 * through Restart, which begins a full new interval. Tick makes the last check before OnTimer.
 */
#include "platform/forms/Timer.h"

#include "platform/forms/WidgetHost.h"
#include "platform/system/types/Clock.h"

#include <QTimer>

struct TTimer::Engine {
    QTimer timer;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), engine_(std::make_unique<Engine>()) {
    clockListener_ = Platform::AddClockListener([this](std::uint64_t now) { ClockMoved(now); });
    QObject::connect(&engine_->timer, &QTimer::timeout, &engine_->timer, [this] {
        Platform::Forms::Guarded(this, [this] { Tick(); });
    });
    Restart();
}

TTimer::~TTimer() {
    MarkDestroying();
    *alive_ = false;
    Platform::RemoveClockListener(clockListener_);
}

void TTimer::SetInterval(const unsigned& value) {
    if (value == interval_) return;
    interval_ = value;
    Restart();
}

void TTimer::SetEnabled(const bool& value) {
    if (value == enabled_) return;
    enabled_ = value;
    Restart();
}

void TTimer::Restart() {
    engine_->timer.stop();
    dueMs_ = Platform::CurrentClock().NowMs() + interval_;
    if (!enabled_ || interval_ == 0) return;
    // A manual clock drives the timer through ClockMoved instead.
    if (!Platform::CurrentManualClock()) engine_->timer.start(static_cast<int>(interval_));
}

void TTimer::ClockMoved(std::uint64_t nowMs) {
    if (!Platform::CurrentManualClock()) return;
    // A handler may stop the timer, change its interval or free it.
    const std::shared_ptr<bool> alive = alive_;
    // With dueMs_ and the interval at 100, a jump to 350 ticks three times and leaves dueMs_ at
    // 400. It moves before Tick, so that a Restart in the handler has the last word.
    while (enabled_ && interval_ != 0 && nowMs >= dueMs_ && !Destroying()) {
        dueMs_ += interval_;
        Tick();
        if (!*alive) return;
    }
}

void TTimer::Tick() {
    if (enabled_ && !Destroying() && OnTimer) OnTimer(this);
}
