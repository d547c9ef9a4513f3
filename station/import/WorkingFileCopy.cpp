/*
 * Reads the source point file whole into memory, checks its header, and writes the same bytes to
 * the output through an atomic write. The checks all come before that write, so a refused source
 * never reaches the output. Each failing step shows its own message box before false is returned.
 * The board's import method only adds its window handle to the two paths.
 */
#include "station/import/WorkingFileCopy.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/TextFiles.h"
#include "records/BoardRecords.h"
#include "station/document/Form2.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MessageRows.h"

#include <cstring>

namespace {


void ShowCopyError(HWND owner, int row, const AnsiString& path) {
    const AnsiString text = MessageText(row) + "\n\n" + path + "  ";
    MessageBox(owner, text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
}

enum class Contents { Points, NoPoint, NotAPointFile };

// As the board window's load will take the file: the station's version, and
// a record count that the file holds.
Contents ContentsOf(const std::string& bytes) {
    BoardRecords::POINT_FILE_HEADER header;
    // This must come first: the sizes are unsigned, so for a file shorter than the header the
    // subtraction below would wrap to a huge record count.
    if (bytes.size() < sizeof header) return Contents::NotAPointFile;
    std::memcpy(&header, bytes.data(), sizeof header);
    const auto records = (bytes.size() - sizeof header) / sizeof(BoardRecords::POINT_DATA);
    // The division counts whole records only: room for two and a half gives 2, so a Count of 3 is
    // refused, while surplus records are accepted. The sign is tested before the cast, which would
    // turn -1 into a huge number.
    if (header.Version != BoardRecords::PointFileVersion || header.Count < 0 ||
        static_cast<std::size_t>(header.Count) > records)
        return Contents::NotAPointFile;
    return header.Count == 0 ? Contents::NoPoint : Contents::Points;
}

}  // namespace

bool CopyWorkingPointFile(HWND owner, const AnsiString& source, const AnsiString& output) {
    std::string bytes;
    if (!Platform::ReadWholeFile(source, bytes)) {
        ShowCopyError(owner, MessageRow::FileOpenError, source);
        return false;
    }
    switch (ContentsOf(bytes)) {
    case Contents::Points:
        break;
    case Contents::NotAPointFile:
        ShowCopyError(owner, MessageRow::FormatError, source);
        return false;
    case Contents::NoPoint:
        // It would leave the board without points.
        ShowMessage("Error... <<Total=0>>");
        return false;
    }
    if (!Platform::WriteFileAtomically(output, bytes)) {
        ShowFileErrorBox(owner, output);
        return false;
    }
    return true;
}

bool TForm2::ImportOwnApsFile(const AnsiString& file, const AnsiString& output) {
    return CopyWorkingPointFile(Handle, file, output);
}
