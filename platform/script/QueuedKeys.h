#pragma once
// A key press left waiting in the event queue, as one that is still on its
// way while a dialog closes. It is delivered when the event loop next runs.
#include "platform/forms/Control.h"

namespace Script {
void postKeyPress(TWinControl* target, WORD key);
}  // namespace Script
