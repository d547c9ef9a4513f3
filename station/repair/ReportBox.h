#pragma once
// The box that shows a compile's or a check's report of unusual points.
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/WinTypes.h"

// Shows the report without its trailing blanks and control characters and
// then without one trailing comma, so that it ends at the last channel
// number; a warning box with an OK button under the caption.
void ShowReportBox(HWND owner, const AnsiString& report, const AnsiString& caption);
