/*
 * Answers questions about the Key In window straight from its controls at each call, keeping no
 * copy. While the form or control is missing, the answers are 0, empty text or false.
 */
#include "station/common/KeyInState.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "station/repair/KeyInForm.h"

namespace {

bool Checked(const TCheckBox* box) { return box && box->Checked; }

}  // namespace

int KeyInMode() { return KeyInForm && KeyInForm->Label1 ? KeyInForm->Label1->Tag : 0; }

AnsiString KeyInModeName() { return KeyInForm && KeyInForm->Label1 ? KeyInForm->Label1->Hint.get() : AnsiString(); }

bool KeyInWholeBoard() { return KeyInForm && Checked(KeyInForm->CheckBox4); }

bool KeyInOpensOnLetters() { return KeyInForm && Checked(KeyInForm->CheckBox3); }

