#pragma once
// Replaces a masked field's text by typing, as a user who selects it first.
#include "platform/forms/MaskEdit.h"
#include "platform/script/Input.h"

namespace StationTest {

inline void Retype(TMaskEdit* field, const char* digits) {
    field->SelectAll();
    Script::typeText(field, digits);
}

}  // namespace StationTest
