#pragma once
// The main window's progress bar as a long pass over the image records steps
// it: 20 steps, each taken half-way through its share of the records.
#include "station/document/Form2.h"

// A render over more image records than this shows the bar.
constexpr long long kRenderProgressThreshold = 10000;

// Sets the progress members for `total` records; the bar shows (and
// RenderProgress is set) only when total exceeds `threshold`.
void BeginRenderProgress(TForm2& form, long long total, long long threshold);
// Hides the bar when it was shown.
void EndRenderProgress(TForm2& form);
// Takes the next step of the bar.
void AdvanceRenderProgress(TForm2& form);

// One record passed.
inline void StepRenderProgress(TForm2& form) {
    if (form.RenderProgress && ++form.ProgressDrawn > form.ProgressNextAt) AdvanceRenderProgress(form);
}
// Many records passed: the bar takes the steps one at a time would.
void StepRenderProgress(TForm2& form, long long records);
