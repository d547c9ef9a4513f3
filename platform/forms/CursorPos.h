#pragma once
// The mouse cursor in screen coordinates. With a display these move the real
// pointer; without one (the headless platform of the tests) a virtual cursor
// stands in, which every mouse event moves to where it happened, as the real
// pointer would be.
#include "platform/graphics/Geometry.h"
#include "platform/system/types/WinTypes.h"

BOOL GetCursorPos(TPoint* point);
BOOL SetCursorPos(int x, int y);

namespace Platform::Forms {
// Called for each mouse event with its screen position.
void NoteCursorAt(int x, int y);
}  // namespace Platform::Forms
