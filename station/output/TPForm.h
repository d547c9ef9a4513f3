#pragma once
// The test program options dialog of the dedicated generator: created at start.
// Its controls and handlers come with the Part that owns it.
#include "platform/forms/Form.h"

class TTPForm : public TForm {
public:
    explicit TTPForm(TComponent* owner);
    ~TTPForm() override;

private:
    void BuildLayout();
};

extern TTPForm* TPForm;
