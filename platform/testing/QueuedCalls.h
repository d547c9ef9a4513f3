#pragma once
// For tests of the controls: how much work a step leaves queued for the
// event loop (a control's deferred update, a repaint it asks for).

namespace Platform::Testing {

// Runs the event loop until it is idle and returns how many queued calls it
// ran meanwhile.
int RunQueuedCalls();

}  // namespace Platform::Testing
