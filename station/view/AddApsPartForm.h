#pragma once
// The add-point dialog: created at start.
// Its controls and handlers come with the Part that owns it.
#include "platform/forms/Form.h"

class TAddApsPartForm : public TForm {
public:
    explicit TAddApsPartForm(TComponent* owner);
    ~TAddApsPartForm() override;

private:
    void BuildLayout();
};

extern TAddApsPartForm* AddApsPartForm;
