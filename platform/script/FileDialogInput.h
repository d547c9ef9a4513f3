#pragma once
// A user at the open or save dialog shown for real (under RealDialogs): keys
// in its file name field and a look at its buttons.
#include <string>

namespace Script {

// Whether an open or save dialog is on the screen.
bool fileDialogShown();
// Types the text (UTF-8) into its file name field key by key, all before
// the dialog handles anything else, as keys typed on a loaded machine are
// taken in one go while the folder list is still loading. With
// `windowActive` false each key reaches the field while the dialog is not
// the active window, as when the window system's activation lags behind the
// typing on a loaded machine.
void typeInFileDialog(const std::string& utf8, bool windowActive = true);
// Enter in the file name field, queued as a user's key is.
void pressEnterInFileDialog();
// Whether its Open (Save) button can be clicked.
bool fileDialogCanAccept();
// What its Open (Save) button and its Cancel button say, in UTF-8.
std::string fileDialogAcceptText();
std::string fileDialogCancelText();
// Cancel, after closing any box shown over the dialog.
void cancelFileDialog();

}  // namespace Script
