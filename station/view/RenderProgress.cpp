/*
 * Turns counts of passed records into positions of the progress bar. The counters live in the
 * form: BeginRenderProgress sets them, the step functions move them on and EndRenderProgress hides
 * the bar, in that order.
 */
#include "station/view/RenderProgress.h"

#include "station/common/StatusPanels.h"
#include "station/view/Truncate.h"

#include <algorithm>

namespace {

constexpr int kSteps = 20;

}  // namespace

void BeginRenderProgress(TForm2& form, long long total, long long threshold) {
    form.ProgressPerStep = static_cast<float>(total) / kSteps;
    form.ProgressDrawn = 0;
    form.ProgressStep = 0;
    // With 30000 records a step is 1500: the first falls due past 750, the second past 2250.
    form.ProgressNextAt = TruncToInt(form.ProgressPerStep * 0.5L);
    form.RenderProgress = total > threshold;
    if (form.RenderProgress) ShowProgressBar(true, kSteps);
}

void AdvanceRenderProgress(TForm2& form) {
    ++form.ProgressStep;
    form.ProgressNextAt = TruncToInt((form.ProgressStep + 0.5L) * form.ProgressPerStep);
    SetProgressPosition(form.ProgressStep);
}

void StepRenderProgress(TForm2& form, long long records) {
    if (!form.RenderProgress || records <= 0) return;
    // One record at a time takes at most one step per record: a step is
    // never shorter than a record once the bar shows.
    long long left = records;
    while (left > 0) {
        // A step is due only once the count exceeds ProgressNextAt, hence the + 1; the floor of 1
        // keeps the loop ending.
        const long long toNext = std::max<long long>(form.ProgressNextAt - form.ProgressDrawn + 1, 1);
        if (toNext > left) {
            form.ProgressDrawn += static_cast<int>(left);
            return;
        }
        form.ProgressDrawn += static_cast<int>(toNext);
        left -= toNext;
        AdvanceRenderProgress(form);
    }
}

void EndRenderProgress(TForm2& form) {
    if (!form.RenderProgress) return;
    ShowProgressBar(false, 0);
    form.RenderProgress = false;
}
