// The intermediate point text turned into a working point file of the board.
#include "station/document/Form2.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/TextFiles.h"
#include "station/document/PointText.h"
#include "station/shell/FileErrorBox.h"

int TForm2::ConvertTextToWorkingFile(const AnsiString& textPath, const AnsiString& workingPath, int which) {
    std::string text;
    if (!Platform::ReadWholeFile(textPath, text)) {
        ShowFileErrorBox(Handle, textPath);
        return 0;
    }
    const std::vector<POINT_DATA> points = PointText::ParsePoints(text, which);
    if (points.empty()) {
        // The working file keeps what it held.
        ShowMessage("Error... <<Total=0>>");
        SetDataChanged(true, which == 1 ? 1 : 0);
        return 0;
    }

    Platform::AtomicFileWriter out;
    if (!out.Begin(workingPath)) {
        ShowFileErrorBox(Handle, workingPath);
        return 0;
    }
    const POINT_FILE_HEADER header = PointText::HeaderFor(static_cast<int>(points.size()));
    out.Write(&header, sizeof header);
    out.Write(points.data(), points.size() * sizeof(POINT_DATA));
    if (!out.Commit()) {
        ShowFileErrorBox(Handle, workingPath);
        return 0;
    }
    return 1;
}
