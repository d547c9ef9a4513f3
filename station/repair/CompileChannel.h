#pragma once
// Where a compile run shows its progress and leaves its report: the compile
// dialog while it is up, or any other owner of a progress bar and a report
// text (a console tool, a test's recorder).
#include "platform/system/text/AnsiString.h"

class CompileChannel {
public:
    virtual ~CompileChannel() = default;

    // The bar's maximum. A run moves the bar by at most this many steps.
    virtual int ProgressMaximum() const = 0;
    virtual void StepProgress() = 0;
    // Straight to the maximum, for a set too small to be shown in steps.
    virtual void FillProgress() = 0;

    virtual const AnsiString& ReportText() const = 0;
    virtual void AppendReport(const AnsiString& text) = 0;
};

// The channel of the compile about to run; its owner sets it for the time it
// is shown. Null: a run shows no progress and its report is not kept.
extern CompileChannel* ActiveCompileChannel;
