/*
 * Reads two controls of the Key In window, giving 0 or false while window or control is null.
 */
#include "station/view/KeyInState.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "station/repair/KeyInForm.h"

int KeyInMode() { return KeyInForm && KeyInForm->Label1 ? KeyInForm->Label1->Tag : 0; }

bool KeyInWholeBoard() { return KeyInForm && KeyInForm->CheckBox4 && KeyInForm->CheckBox4->Checked; }
