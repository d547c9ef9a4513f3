#pragma once
// The common dialogs: components that a form owns and runs with Execute(),
// which returns true when the user confirmed. In tests the scripted driver
// answers them (Script::expectDialog in platform/script/Script.h); outside
// tests they are Qt's own dialogs (not the desktop's, so that they also run
// without a desktop session).
#include "platform/forms/Component.h"

class TCommonDialog : public TComponent {
public:
    using TComponent::TComponent;
    virtual bool Execute() = 0;
};
