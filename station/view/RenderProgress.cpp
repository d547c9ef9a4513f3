#include "station/view/RenderProgress.h"

#include "platform/forms/ProgressBar.h"
#include "station/shell/Form1.h"
#include "station/view/Truncate.h"

namespace {

constexpr int kSteps = 20;

}  // namespace

void BeginRenderProgress(TForm2& form, long long total, long long threshold) {
    form.ProgressPerStep = static_cast<float>(total) / kSteps;
    form.ProgressDrawn = 0;
    form.ProgressStep = 0;
    form.ProgressNextAt = TruncToInt(form.ProgressPerStep * 0.5L);
    form.RenderProgress = total > threshold;
    if (form.RenderProgress && Form1) Form1->ShowProgress(true, kSteps);
}

void AdvanceRenderProgress(TForm2& form) {
    ++form.ProgressStep;
    form.ProgressNextAt = TruncToInt((form.ProgressStep + 0.5L) * form.ProgressPerStep);
    if (Form1 && Form1->ProgressBar1) Form1->ProgressBar1->Position = form.ProgressStep;
}

void EndRenderProgress(TForm2& form) {
    if (!form.RenderProgress) return;
    if (Form1) Form1->ShowProgress(false, 0);
    form.RenderProgress = false;
}
