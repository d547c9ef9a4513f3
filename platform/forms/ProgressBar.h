#pragma once
// The progress bar. Position stays within Min .. Max; StepIt adds Step and,
// past Max, starts over from Min as the system's progress bar does.
#include "platform/forms/Control.h"

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* owner);

    Property<int> Min = BindProperty<&TProgressBar::GetMin, &TProgressBar::SetMin>(this);
    Property<int> Max = BindProperty<&TProgressBar::GetMax, &TProgressBar::SetMax>(this);
    Property<int> Position = BindProperty<&TProgressBar::GetPosition, &TProgressBar::SetPosition>(this);
    Property<int> Step = BindProperty<&TProgressBar::GetStep, &TProgressBar::SetStep>(this);
    // Kept for the program; the widget style decides how the bar looks.
    Property<bool> Smooth = BindProperty<&TProgressBar::GetSmooth, &TProgressBar::SetSmooth>(this);

    void StepIt();
    void StepBy(int delta);

    int GetMin() const { return min_; }
    void SetMin(const int& value);
    int GetMax() const { return max_; }
    void SetMax(const int& value);
    int GetPosition() const { return position_; }
    void SetPosition(const int& value);
    int GetStep() const { return step_; }
    void SetStep(const int& value) { step_ = value; }
    bool GetSmooth() const { return smooth_; }
    void SetSmooth(const bool& value) { smooth_ = value; }

private:
    void ShowValue();
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
    bool smooth_ = false;
};
