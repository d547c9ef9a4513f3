// The intermediate point text turned into a working point file of the board.
#include "station/document/Form2.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/AtomicFile.h"
#include "records/PointText.h"
#include "station/common/FileErrorBox.h"

int TForm2::ConvertTextToWorkingFile(const AnsiString& textPath, const AnsiString& workingPath, PointSets which) {
    // The records are written as the text is read, the header at the end.
    PointText::PointReader points(PointSetCode(which));
    if (!points.Open(textPath)) {
        ShowFileErrorBox(Handle, textPath);
        return 0;
    }
    Platform::AtomicFileWriter out;
    POINT_FILE_HEADER header = PointText::HeaderFor(0);
    bool begun = false;
    bool written = true;
    std::int32_t count = 0;
    for (POINT_DATA p; points.Next(p); ++count) {
        if (!begun) {
            begun = true;
            if (!out.Begin(workingPath)) {
                ShowFileErrorBox(Handle, workingPath);
                return 0;
            }
            written = out.Write(&header, sizeof header) == sizeof header;
        }
        written = written && out.Write(&p, sizeof p) == sizeof p;
    }
    if (points.Failed()) {
        ShowFileErrorBox(Handle, textPath);
        return 0;
    }
    if (count == 0) {
        // The working file keeps what it held.
        ShowMessage("Error... <<Total=0>>");
        SetDataChanged(true, which);
        return 0;
    }
    header = PointText::HeaderFor(count);
    written = written && out.Out().Seek(0) && out.Write(&header, sizeof header) == sizeof header;
    if (!written || !out.Commit()) {
        ShowFileErrorBox(Handle, workingPath);
        return 0;
    }
    return 1;
}
