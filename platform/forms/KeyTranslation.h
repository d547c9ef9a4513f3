#pragma once
// Virtual key codes from Qt's keys and back (the scripted input uses the way
// back). Only the layer's .cpp files include this header.
#include "platform/system/types/WinTypes.h"

#include <QKeyEvent>

namespace Platform::Forms {
WORD VirtualKeyOf(const QKeyEvent& event);
// The Qt key and modifiers that produce a virtual key.
int QtKeyOf(WORD virtualKey, bool* keypad);
}  // namespace Platform::Forms
