#pragma once
// The converters' console: the log, the header rows, the title and the
// status line of the import window, and the small message functions that
// every converter calls. Each works on the current window and does nothing
// when there is none; none of them fails.
#include "platform/system/text/AnsiString.h"

// LogLine modes: a new line (unless the text is nearly empty), or always
// joined to the line before.
constexpr int kLogNewLine = 0;
constexpr int kLogAppend = -1;
// Colour codes of the callers: ordinary, speed figures, warnings.
constexpr int kLogOrdinary = 15;
constexpr int kLogSpeed = 10;
constexpr int kLogWarning = 14;

// Status line states: lime with black text, blue with yellow text, any other
// the button face with the window text.
constexpr int kStatusWorking = 0;
constexpr int kStatusPlain = 1;
constexpr int kStatusHighlight = 2;

// The status line after a netlist conversion, whatever the caller's
// language: "... 按【確定】鈕 ... 結束 ..." in Big5, press OK to end.
constexpr const char* kConversionFinishedStatus =
    "... \xAB\xF6\xA1i\xBDT\xA9w\xA1j\xB6s ... \xB5\xB2\xA7\xF4 ...";

void LogLine(const AnsiString& text, int mode, int colour);
void ShowTitle(const AnsiString& text);
void SetHeaderLabels(const AnsiString& a, const AnsiString& b, const AnsiString& c, const AnsiString& d);
void SetHeaderValues(const AnsiString& a, const AnsiString& b, const AnsiString& c, const AnsiString& d);
void SetStatusLine(const AnsiString& text, int state);
void ClearLog();
// An application message box with the exclamation icon.
void ShowWarning(const AnsiString& text, const AnsiString& caption);
// Where a console program would wait for a key: says "Data or File Error"
// and returns the code of a blank.
int WaitAnyKey(int, int);
void RefreshConsole();
void ReportNoMemory(const AnsiString& table, int code);
// Removes the layer folders (names without extension) of a job folder that
// hold a layer image file, before a conversion writes new ones.
void ClearLayerFolders(const AnsiString& folder);
