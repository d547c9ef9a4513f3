#pragma once
// The palette of numbering directions that the parts-ID tools open beside
// a selection. Created at start; empty until its controls are laid out, and
// nothing shows it yet.
#include "platform/forms/Form.h"

class TWireHand : public TForm {
public:
    explicit TWireHand(TComponent* owner);
    ~TWireHand() override;

private:
    void BuildLayout();
};

extern TWireHand* WireHand;
