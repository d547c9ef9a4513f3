#pragma once
// A form's component by its design name and class; null when the name is
// missing or names a component of another class.
#include "platform/forms/Component.h"

namespace StationTest {

template <typename T>
T* Find(const TComponent* owner, const char* name) {
    return dynamic_cast<T*>(owner->FindComponent(name));
}

}  // namespace StationTest
