#pragma once
// The parameter setup dialog: created at start, shown by the Setup command.
// Its controls and handlers come with the Part that owns it.
#include "platform/forms/Form.h"

class TParaForm : public TForm {
public:
    explicit TParaForm(TComponent* owner);
    ~TParaForm() override;

private:
    void BuildLayout();
};

extern TParaForm* ParaForm;
