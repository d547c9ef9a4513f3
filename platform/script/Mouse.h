#pragma once
// Simulated mouse input for tests, in the target control's client pixels. The
// events take the window system's path (the control's event translation), and
// the cursor moves to where they happen, as a real mouse's would. Buttons held
// during a move and modifier keys come from `shift` (ssLeft, ssShift...).
#include "platform/forms/Control.h"

namespace Script {
void mouseDown(TControl* target, TMouseButton button, int x, int y, TShiftState shift = {});
void mouseMove(TControl* target, int x, int y, TShiftState shift = {});
void mouseUp(TControl* target, TMouseButton button, int x, int y, TShiftState shift = {});
// A right click as the window system delivers one where the context menu
// follows the press: the press, the context-menu request, the release.
void rightClick(TControl* target, int x, int y, TShiftState shift = {});
// delta: 120 per notch, positive away from the user.
void mouseWheel(TControl* target, int delta, int x, int y, TShiftState shift = {});
// A press at a point of the window's client area, delivered to whatever lies
// there on the screen, as the window system routes it.
void mouseDownAt(TWinControl* window, TMouseButton button, int x, int y, TShiftState shift = {});
// A click as the window system hands over a user's, at a point of the
// control's client area of a shown window: it goes to whatever the screen
// shows there and takes the window system's own steps with it, the keyboard
// focus a click gives and, for the right button, the context-menu request
// after the press.
void clickOnScreen(TControl* target, TMouseButton button, int x, int y);
}  // namespace Script
