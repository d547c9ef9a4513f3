#pragma once
// The progress dialog of the check compile. Created at start; empty until
// its controls are laid out, and nothing shows it yet.
#include "platform/forms/Form.h"

class TCheckCompileForm : public TForm {
public:
    explicit TCheckCompileForm(TComponent* owner);
    ~TCheckCompileForm() override;

private:
    void BuildLayout();
};

extern TCheckCompileForm* CheckCompileForm;
