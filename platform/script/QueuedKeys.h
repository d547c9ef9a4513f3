#pragma once
// A key press or release left waiting in the event queue, as one that is
// still on its way while a dialog closes or a long loop runs. It is delivered
// when the event loop next runs.
#include "platform/forms/Control.h"

namespace Script {
void postKeyPress(TWinControl* target, WORD key);
void postKeyRelease(TWinControl* target, WORD key);
}  // namespace Script
