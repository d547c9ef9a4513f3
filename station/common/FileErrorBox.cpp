/*
 * Shows a modal error box with a message row above the path; the shorter overload only supplies
 * the row.
 */
#include "station/common/FileErrorBox.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "station/common/MessageRows.h"

void ShowFileErrorBox(HWND owner, const AnsiString& path) { ShowFileErrorBox(owner, MessageRow::FileOpenError, path); }

void ShowFileErrorBox(HWND owner, int row, const AnsiString& path) {
    const AnsiString text = MessageText(row) + "\n" + path;
    // The caption's temporary string lives until the call returns, so its text stays valid while
    // the box is open.
    MessageBox(owner, text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
}
