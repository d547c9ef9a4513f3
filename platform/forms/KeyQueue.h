#pragma once
// Drops the key events that are waiting, so that the key that closed a dialog
// does not reach the window below it. Key events that the event loop meets
// before it has twice run out of waiting work are dropped; later keys arrive.
// The mouse events that wait (moves, presses, releases, double clicks and
// the wheel) are dropped the same way, so that clicks made while a long
// command ran are not acted upon after it.
namespace Platform::Forms {
void RemovePendingKeyMessages();
void RemovePendingMouseMessages();
// Ends the dropping at once, for the application's reset: otherwise input
// sent before the event loop next turns (the next test's) would be dropped.
void StopDroppingInput();
}  // namespace Platform::Forms
