/*
 * Holds range and position in its own fields and copies them to the Qt bar after each change. A
 * limit moved past the other takes it along, so min_ <= max_ holds for each clamp.
 */
#include "platform/forms/ProgressBar.h"

#include "platform/forms/WidgetHost.h"

#include <QProgressBar>
#include <algorithm>

using Platform::Forms::MakeHost;

namespace {
QProgressBar* BarOf(const TControl& c) { return static_cast<QProgressBar*>(HostOf(c).Widget()); }
}  // namespace

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner, MakeHost(new QProgressBar)) {
    BecomeContainer();
    BarOf(*this)->setTextVisible(false);
    SetBounds(0, 0, 150, 16);
    ShowValue();
}

void TProgressBar::ShowValue() {
    QProgressBar* bar = BarOf(*this);
    // The range goes first, because Qt ignores a value outside it.
    bar->setRange(min_, max_);
    bar->setValue(position_);
}

void TProgressBar::SetMin(const int& value) {
    min_ = value;
    if (max_ < min_) max_ = min_;
    position_ = std::clamp(position_, min_, max_);
    ShowValue();
}

void TProgressBar::SetMax(const int& value) {
    max_ = value;
    if (min_ > max_) min_ = max_;
    position_ = std::clamp(position_, min_, max_);
    ShowValue();
}

void TProgressBar::SetPosition(const int& value) {
    position_ = std::clamp(value, min_, max_);
    ShowValue();
}

void TProgressBar::StepIt() { StepBy(step_); }

void TProgressBar::StepBy(int delta) {
    const long long range = static_cast<long long>(max_) - min_;
    long long p = static_cast<long long>(position_) + delta;
    // With 0 .. 100, a step of 10 from 95 gives 105 and wraps to 5, while exactly 100 stays. An
    // empty range skips this and is clamped.
    if (range > 0 && (p > max_ || p < min_)) {
        // Past either end the bar starts over from the other.
        long long offset = (p - min_) % range;
        // The remainder keeps its sign: -5 becomes 95.
        if (offset < 0) offset += range;
        p = min_ + offset;
    }
    position_ = static_cast<int>(std::clamp<long long>(p, min_, max_));
    ShowValue();
}
