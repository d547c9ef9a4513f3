#pragma once
// The check compile dialog: created at start and alive for the whole run.
// The full check runs when it becomes active and lists each unusual point in
// its memo, which keeps the lines until the dialog is shown again.
#include "platform/forms/Form.h"

class TButton;
class TMemo;
class TProgressBar;

class TCheckCompileForm : public TForm {
public:
    explicit TCheckCompileForm(TComponent* owner);
    ~TCheckCompileForm() override;

    TMemo* Memo1 {};
    TProgressBar* ProgressBar1 {};
    TButton* OKBtn {};

    void FormShow(TObject* Sender);
    void FormActivate(TObject* Sender);

private:
    void BuildLayout();
};

extern TCheckCompileForm* CheckCompileForm;
