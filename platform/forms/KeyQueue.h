#pragma once
// Drops the key events that are waiting, so that the key that closed a dialog
// does not reach the window below it. Key events that the event loop meets
// before it has twice run out of waiting work are dropped; later keys arrive.
namespace Platform::Forms {
void RemovePendingKeyMessages();
}  // namespace Platform::Forms
