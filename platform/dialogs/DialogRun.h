#pragma once
// Shared by the common dialogs' sources (Qt inside).
#include "platform/forms/ModalDriver.h"

#include <QApplication>
#include <QWidget>

namespace Platform::Dialogs {

// The window a dialog is modal to.
inline QWidget* DialogOwner() { return QApplication::activeWindow(); }

// Answers the dialog from the script; false when the script cancels it or
// has no matching answer (the driver then reports the failure).
template <class Dialog>
bool PlayScripted(const char* kind, Dialog& dialog) {
    Script::DialogCall<Dialog> call{&dialog, false};
    if (!Script::Play(kind, dialog.Name, call)) return false;
    return call.accepted;
}

}  // namespace Platform::Dialogs
