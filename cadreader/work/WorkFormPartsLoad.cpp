// Loading the board's parts point file into the work grid; its records are
// written as intermediate point text into "$TmpDat$.tmp" as well. Only the
// records the file holds are read, whatever its header counts.
#include "cadreader/work/WorkForm.h"

#include "cadreader/entry/LibraryTables.h"
#include "cadreader/import/RecordLine.h"
#include "cadreader/work/GridColumns.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "records/BoardRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

using QzRdCad::AppendRecordLine;
using QzRdCad::DataModified;
using QzRdCad::EditCellCol;
using QzRdCad::EditCellRow;
using QzRdCad::EditCellText;
namespace MessageRow = QzRdCad::MessageRow;
using QzRdCad::MessageText;
using QzRdCad::WorkGridColumns;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

namespace {

// Reads the parts point file whole into memory, then turns each record into a grid row and a text
// line in the same pass. Input and output are both opened before the grid is touched, so a failure
// there leaves the old rows in place. Afterwards the grid is put into cell editing with its data
// marked unmodified.
constexpr int kLoadQrnApsDataRow = 706;   // "Load QrnAps Data"
constexpr int kFileNotExistRow = 707;     // "File Not Exist !"
// The names are read as the 32-byte fields of the file's first layout.
constexpr std::size_t kNameBytes = 32;

// Stops at the first zero byte or after 32 bytes, so a field filled to the end needs no
// terminator. The view points into the record and must not outlive it.
std::string_view NameAt(const char* field) { return std::string_view(field, strnlen(field, kNameBytes)); }

// Rounds for display only: 12.34 shows as 12.3, while the text line gets the unrounded value.
AnsiString OneDecimal(float value) { return AnsiString(fmt::format("{:.1f}", value)); }

void ShowLoadError(const AnsiString& text) {
    Application->MessageBox(text.c_str(), MessageText(MessageRow::LoadPartsData).c_str(), MB_OK | MB_ICONERROR);
}

// The records the file holds, at most as many as its header counts.
int RecordsPresent(const std::string& bytes) {
    if (bytes.size() < sizeof(POINT_FILE_HEADER)) return 0;
    POINT_FILE_HEADER header;
    std::memcpy(&header, bytes.data(), sizeof header);
    // Whole division drops a cut-off last record; the size check above keeps the subtraction from
    // wrapping.
    const std::size_t room = (bytes.size() - sizeof header) / sizeof(POINT_DATA);
    // A negative count becomes 0 before the unsigned cast, which would otherwise make it huge. A
    // count of 10 with room for 7 gives 7.
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(header.Count, 0)), room));
}

}  // namespace

void TfrmWork::ConvertPartsFileToText(const AnsiString& partsPath, const AnsiString& textPath) {
    if (!FileExists(partsPath)) {
        ShowLoadError(MessageText(kLoadQrnApsDataRow) + "\n\n" + partsPath + MessageText(kFileNotExistRow));
        return;
    }
    std::string bytes;
    if (!Platform::ReadWholeFile(partsPath, bytes)) {
        ShowLoadError("InputFile Error");
        return;
    }
    Platform::AtomicFileWriter text;
    if (!text.Begin(textPath)) {
        ShowLoadError("OutputFile Error");
        return;
    }

    const int count = RecordsPresent(bytes);
    // One row more than the records, as row 0 holds the column titles.
    StartGridFill(count + 1);
    std::string lines;
    for (int i = 0; i < count; ++i) {
        POINT_DATA p;
        // Copied out because the byte buffer does not guarantee the alignment of a record.
        std::memcpy(&p, bytes.data() + sizeof(POINT_FILE_HEADER) + sizeof(POINT_DATA) * i, sizeof p);
        const std::string_view name = NameAt(p.PartsId);
        const std::string_view contents = NameAt(p.Contents);
        AppendRecordLine(lines, {p.ImportX, p.ImportY, static_cast<float>(p.PadHalfWidth),
                                 static_cast<float>(p.PadHalfHeight), p.Net, p.Side, name, contents, p.Shape});
        const int row = i + 1;
        // This order must match the default columns in kSavedColumns, which saving falls back on
        // when a title is not found.
        const AnsiString cells[WorkGridColumns] = {
            AnsiString(row), AnsiString(name), AnsiString(contents), OneDecimal(p.ImportX), OneDecimal(p.ImportY),
            OneDecimal(p.PadHalfWidth), OneDecimal(p.PadHalfHeight), AnsiString(p.Net), AnsiString(p.Side),
            AnsiString(p.Shape), AnsiString("0")};
        for (int col = 0; col < WorkGridColumns; ++col) StrGrid->Cells[col][row] = cells[col];
        WidenColumnsFor(row);
    }
    text.Write(lines);
    FinishGridFill();
    // Saving takes its scale factor from the unit caption, so the unit has to be set anew with the
    // loaded values.
    ShowMillUnit();
    SetOutcomeCommands(GridOutcome::PartsFileLoaded);
    // A failed commit is only reported; the grid stays filled and editable.
    if (!text.Commit()) ShowLoadError("OutputFile Error");

    EditCellCol = StrGrid->Col;
    EditCellRow = StrGrid->Row;
    EditCellText = StrGrid->Cells[EditCellCol][EditCellRow];
    // With this false, btnSaveClick neither asks its question nor converts into the parts file.
    DataModified = false;
    pop1Modify->Checked = true;
    pop1Delete->Checked = false;
    // Row selection rules out cell editing, so it is removed before the editor is turned on.
    StrGrid->Options = StrGrid->Options.get() >> goRowSelect;
    StrGrid->EditorMode = true;
    // The first load runs inside FormShow, when the grid may not be able to take the focus yet.
    if (StrGrid->CanFocus()) StrGrid->SetFocus();
}
