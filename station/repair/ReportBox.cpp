/*
 * Cuts a report's trailing blanks before looking for a final comma, which they would hide, and
 * shows the rest.
 */
#include "station/repair/ReportBox.h"

#include "platform/dialogs/MessageBoxes.h"

void ShowReportBox(HWND owner, const AnsiString& report, const AnsiString& caption) {
    AnsiString text = report.TrimRight();
    if (!text.IsEmpty() && text[text.Length()] == ',') text.SetLength(text.Length() - 1);
    MessageBox(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
}
