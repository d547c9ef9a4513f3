#pragma once
// What the settings readers take from one control of a form: its value, or
// the design value when the control does not exist.
#include "platform/forms/Checks.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "platform/graphics/Color.h"
#include "station/common/ValueText.h"

inline bool CheckedOr(const TCheckBox* box, bool design) { return box ? static_cast<bool>(box->Checked) : design; }
inline bool CheckedOr(const TMenuItem* item, bool design) { return item ? static_cast<bool>(item->Checked) : design; }
inline int NumberOr(const TControl* control, int design) { return control ? TextToInt(control->Text) : design; }
inline TColor ColourOr(const TShape* shape, TColor design) { return shape ? shape->Brush->Color : design; }
