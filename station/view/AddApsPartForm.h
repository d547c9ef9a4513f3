#pragma once
// The add-point dialog of the Add/Delete tool: a new APS point or part pin
// at the click. Created at start; empty until its controls are laid out,
// and nothing shows it yet.
#include "platform/forms/Form.h"

class TAddApsPartForm : public TForm {
public:
    explicit TAddApsPartForm(TComponent* owner);
    ~TAddApsPartForm() override;

private:
    void BuildLayout();
};

extern TAddApsPartForm* AddApsPartForm;
