#pragma once
// A workbook's first sheet as tab-separated text, through a headless
// LibreOffice Calc ("soffice") run with a profile of its own, so that a
// LibreOffice the user has open neither takes the job nor blocks it. The
// program is started with an argument vector and works in a private folder
// that is removed whatever happens.
#include <chrono>
#include <string>

namespace Platform {

// The Debian package that brings the program.
inline constexpr char kSpreadsheetPackage[] = "libreoffice-calc-nogui";
inline constexpr std::chrono::seconds kSpreadsheetTimeLimit{120};

enum class SheetTextFailure { None, ProgramMissing, ProgramFailed, TimedOut, NoOutput, NoTempFolder, TooLarge };

struct SheetText {
    SheetTextFailure failure = SheetTextFailure::None;
    // UTF-8, one line per sheet row, the cells as the sheet shows them
    // separated by tabs; a cell holding a tab, a line break or a double
    // quote is quoted, its quotes doubled.
    std::string text;
    // What went wrong, in English, for the user, with the last thing the
    // program said about it when it said anything.
    std::string detail;
};

// workbook is a native path. A run that outlasts timeLimit is ended.
SheetText ReadFirstSheetAsText(const std::string& workbook,
                               std::chrono::milliseconds timeLimit = kSpreadsheetTimeLimit);

}  // namespace Platform
