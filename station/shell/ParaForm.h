#pragma once
// The parameter setup dialog: created at start, shown by the Setup command.
// Its controls and handlers come with the Part that owns it; the pages that
// other windows reach stay null until that Part lays them out.
#include "platform/forms/Form.h"

class TTabSheet;

class TParaForm : public TForm {
public:
    explicit TParaForm(TComponent* owner);
    ~TParaForm() override;

    TTabSheet* KeyInPage {};   // its Tag marks the key-in settings as shown
    TTabSheet* TabSheet5 {};   // hidden in this edition

private:
    void BuildLayout();
};

extern TParaForm* ParaForm;
