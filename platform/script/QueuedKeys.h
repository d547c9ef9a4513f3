#pragma once
// A key press or release or a click left waiting in the event queue, as one that is
// still on its way while a dialog closes or a long loop runs. It is delivered
// when the event loop next runs.
#include "platform/forms/Control.h"

namespace Script {
void postKeyPress(TWinControl* target, WORD key);
void postKeyRelease(TWinControl* target, WORD key);
// A left click (press and release) at a point of the control, left waiting.
void postClick(TControl* target, int x, int y);
}  // namespace Script
