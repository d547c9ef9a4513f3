// "PartsFrameW.QRN": the part frames as a working point file of their own,
// under the header the conversion built (its box over the pins and test
// points), written through a temporary file.
#include "converter/entry/MainForm.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/system/files/SysFiles.h"
#include "records/PointFileIO.h"

bool TMainForm::WriteFramePointFile(BoardRecords::POINT_FILE_HEADER& header, int count, const AnsiString& path,
                                    const BoardRecords::POINT_DATA* records) {
    const bool existed = FileExists(path);
    if (PointFiles::WritePointFile(path, header, count, records)) return true;
    // The old file is kept as it was: it could not be replaced.
    if (existed)
        ShowMessage("Can not delete APS or PARTS Data...");
    else
        Application->MessageBox(("File Open Error.\n" + path).c_str(), "Error Message", MB_ICONSTOP);
    return false;
}
