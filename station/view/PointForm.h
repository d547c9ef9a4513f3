#pragma once
// The point inspector of an APS point or part pin: created at start.
// Its controls and handlers come with the Part that owns it.
#include "platform/forms/Form.h"

class TPointForm : public TForm {
public:
    explicit TPointForm(TComponent* owner);
    ~TPointForm() override;

private:
    void BuildLayout();
};

extern TPointForm* PointForm;
