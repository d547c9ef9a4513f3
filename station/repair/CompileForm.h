#pragma once
// The compile dialog: created by the compile command for one compile and
// freed when it closes; `CompileForm` refers to it meanwhile. The compile
// runs when the dialog becomes active and shows its progress on the dialog's
// bar and its report in ResultText, then in a box.
#include "platform/forms/Form.h"
#include "platform/system/text/AnsiString.h"
#include "station/repair/CompileChannel.h"

class TButton;
class TLabel;
class TProgressBar;

class TCompileForm : public TForm, public CompileChannel {
public:
    explicit TCompileForm(TComponent* owner);
    ~TCompileForm() override;

    TLabel* Label1 {};              // the outcome marks
    TProgressBar* ProgressBar1 {};
    TButton* OKBtn {};

    AnsiString ResultText;          // the report of unusual points

    void FormActivate(TObject* Sender);

    // The compile's channel while the dialog exists.
    int ProgressMaximum() const override;
    void StepProgress() override;
    void FillProgress() override;
    const AnsiString& ReportText() const override { return ResultText; }
    void AppendReport(const AnsiString& text) override { ResultText += text; }

private:
    void BuildLayout();
};

extern TCompileForm* CompileForm;
