#pragma once
// The hand tool palette: created at start.
// Its controls and handlers come with the Part that owns it.
#include "platform/forms/Form.h"

class TWireHand : public TForm {
public:
    explicit TWireHand(TComponent* owner);
    ~TWireHand() override;

private:
    void BuildLayout();
};

extern TWireHand* WireHand;
