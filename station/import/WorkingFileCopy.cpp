#include "station/import/WorkingFileCopy.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/TextFiles.h"
#include "station/document/BoardRecords.h"
#include "station/document/Form2.h"
#include "station/shell/FileErrorBox.h"
#include "station/shell/MessageRows.h"

#include <cstring>

namespace {

constexpr int kFormatErrorRow = 11;   // "File Version or Format Error."

void ShowCopyError(HWND owner, int row, const AnsiString& path) {
    const AnsiString text = MessageText(row) + "\n\n" + path + "  ";
    MessageBox(owner, text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
}

bool HasStationVersion(const std::string& bytes) {
    BoardRecords::POINT_FILE_HEADER header;
    if (bytes.size() < sizeof header) return false;
    std::memcpy(&header, bytes.data(), sizeof header);
    return header.Version == BoardRecords::PointFileVersion;
}

}  // namespace

bool CopyWorkingPointFile(HWND owner, const AnsiString& source, const AnsiString& output) {
    std::string bytes;
    if (!Platform::ReadWholeFile(source, bytes)) {
        ShowCopyError(owner, MessageRow::FileOpenError, source);
        return false;
    }
    if (!HasStationVersion(bytes)) {
        ShowCopyError(owner, kFormatErrorRow, source);
        return false;
    }
    // A file without a single record would leave the board without points.
    if (bytes.size() < sizeof(BoardRecords::POINT_FILE_HEADER) + sizeof(BoardRecords::POINT_DATA)) {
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
