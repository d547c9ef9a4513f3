#pragma once
// The check-compile progress dialog: created at start.
// Its controls and handlers come with the Part that owns it.
#include "platform/forms/Form.h"

class TCheckCompileForm : public TForm {
public:
    explicit TCheckCompileForm(TComponent* owner);
    ~TCheckCompileForm() override;

private:
    void BuildLayout();
};

extern TCheckCompileForm* CheckCompileForm;
