#pragma once
// The load-side dialog, which asks whether imported data go to the bottom,
// the top or both sides. Created at start; empty until its controls are
// laid out, and nothing shows it yet.
#include "platform/forms/Form.h"

class TSelLoadSideForm : public TForm {
public:
    explicit TSelLoadSideForm(TComponent* owner);
    ~TSelLoadSideForm() override;

private:
    void BuildLayout();
};

extern TSelLoadSideForm* SelLoadSideForm;
