#include "station/view/RenderProgress.h"

#include "station/view/StatusPanels.h"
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
    if (form.RenderProgress) ShowProgressBar(true, kSteps);
}

void AdvanceRenderProgress(TForm2& form) {
    ++form.ProgressStep;
    form.ProgressNextAt = TruncToInt((form.ProgressStep + 0.5L) * form.ProgressPerStep);
    SetProgressPosition(form.ProgressStep);
}

void EndRenderProgress(TForm2& form) {
    if (!form.RenderProgress) return;
    ShowProgressBar(false, 0);
    form.RenderProgress = false;
}
