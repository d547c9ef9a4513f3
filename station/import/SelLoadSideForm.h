#pragma once
// The load-side dialog (bottom, top or both): created at start.
// Its controls and handlers come with the Part that owns it.
#include "platform/forms/Form.h"

class TSelLoadSideForm : public TForm {
public:
    explicit TSelLoadSideForm(TComponent* owner);
    ~TSelLoadSideForm() override;

private:
    void BuildLayout();
};

extern TSelLoadSideForm* SelLoadSideForm;
