#pragma once
// A control of a form's design: created with its owner, named, put on its
// parent and placed.
#include "platform/forms/Control.h"

template <typename T>
T* Place(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height) {
    auto* control = new T(owner);
    control->Name = name;
    control->Parent = parent;
    control->SetBounds(left, top, width, height);
    return control;
}
