#pragma once
// What the two dialogs of Test Program > Universal share.
class TButton;
class TForm;

namespace UniversalDialogs {

// Key preview: Enter clicks OK and Escape clicks Cancel; the key is used up.
void AnswerDialogKey(char& key, TButton* ok, TButton* cancel);

// Cancel: the active board window's tester code back to none, and the
// dialog closes.
void CancelCommand(TForm& dialog);

}  // namespace UniversalDialogs
