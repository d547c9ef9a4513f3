#pragma once
// The point inspector of a Gerber element: created at start.
// Its controls and handlers come with the Part that owns it.
#include "platform/forms/Form.h"

class TPointForm2 : public TForm {
public:
    explicit TPointForm2(TComponent* owner);
    ~TPointForm2() override;

private:
    void BuildLayout();
};

extern TPointForm2* PointForm2;
