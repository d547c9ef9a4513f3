#pragma once
// The reader library's form layouts create each control the same way: owned
// by the form, named as in the design, placed in its parent.
#include "platform/forms/Control.h"

namespace QzRdCad {

template <class C, class Form>
C* Make(Form* form, C*& member, const char* name, TWinControl* parent) {
    member = new C(form);
    member->Name = name;
    if (parent != form) member->Parent = parent;
    return member;
}

}  // namespace QzRdCad
