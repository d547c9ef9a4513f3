#pragma once
// A compile channel that records what a run shows: the steps of its bar,
// whether it filled the bar at once, and the report text.
#include "station/repair/CompileChannel.h"

#include <functional>

class CompileRecorder : public CompileChannel {
public:
    CompileRecorder() { ActiveCompileChannel = this; }
    ~CompileRecorder() override { ActiveCompileChannel = nullptr; }

    int ProgressMaximum() const override { return maximum; }
    void StepProgress() override {
        ++steps;
        if (onStep) onStep(steps);
    }
    void FillProgress() override { ++fills; }
    const AnsiString& ReportText() const override { return report; }
    void AppendReport(const AnsiString& text) override { report += text; }

    int maximum = 30;
    int steps = 0;
    int fills = 0;
    AnsiString report;
    // Called with the number of steps so far, after each one.
    std::function<void(int)> onStep;
};
