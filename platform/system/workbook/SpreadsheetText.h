#pragma once
// A workbook's first sheet as tab-separated text, through a headless
// LibreOffice Calc ("soffice") run with a profile of its own, so that a
// LibreOffice the user has open neither takes the job nor blocks it. The
// program is started with an argument vector and works in a private folder
// that goes with the result; the folders of runs this user's programs were
// killed in go at the next run. It gets a private copy of the workbook named
// with the extension that fits its content, whatever the user named it, and
// checked there: a zip workbook whose entries would unpack to more than a
// workbook may is refused before the program starts. The program is bounded
// in time, memory, processor time and what it may write, and ends with this
// process. The windows go on painting while it works.
#include "platform/system/process/Process.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

class HeldTempFolder;

// The Debian package that brings the program.
inline constexpr char kSpreadsheetPackage[] = "libreoffice-calc-nogui";

struct SpreadsheetLimits {
    std::chrono::milliseconds time = std::chrono::seconds(120);
    // What a zip workbook's entries may declare they unpack to, in all, and
    // the largest workbook file taken: a sheet of a million rows unpacks to
    // about 110 MB.
    std::uint64_t unpackedBytes = std::uint64_t{512} << 20;
    // The program's address space (a sheet of a million rows takes it to
    // under 700 MB), the largest file it may write (the sheet's text: one
    // that reaches it is cut, and refused) and its processor time, twice
    // the time it is waited for, a bound of its own should nobody wait.
    ChildLimits child = {std::uint64_t{2} << 30, std::uint64_t{1} << 30, 240};
};

enum class SheetTextFailure {
    None, ProgramMissing, ProgramFailed, TimedOut, NoOutput, NoTempFolder, TooLarge, NotAWorkbook, Unreadable
};

struct SheetText {
    SheetText();
    ~SheetText();
    SheetText(SheetText&&) noexcept;
    SheetText& operator=(SheetText&&) noexcept;

    SheetTextFailure failure = SheetTextFailure::None;
    // The native path of the sheet's text (SheetTextRows.h reads it), there
    // while this object lives: UTF-8, one line per sheet row, the cells as
    // the sheet shows them separated by tabs; a cell holding a tab, a line
    // break or a double quote is quoted, its quotes doubled.
    std::string sheetFile;
    // What went wrong, in English, for the user, with the last thing the
    // program said about it when it said anything.
    std::string detail;

    // The private folder the sheet lies in.
    std::unique_ptr<HeldTempFolder> folder;
};

// workbook is a native path.
SheetText ConvertFirstSheet(const std::string& workbook, const SpreadsheetLimits& limits = {});

}  // namespace Platform
