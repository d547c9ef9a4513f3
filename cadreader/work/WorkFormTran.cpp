// Converting the chosen CAD export: the import driver's reader writes the
// intermediate point text into "$TmpDat$.tmp", and its lines fill the grid,
// which then counts as unsaved.
#include "cadreader/work/WorkForm.h"

#include "cadreader/DigitChar.h"
#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/import/CadImport.h"
#include "cadreader/work/FileKinds.h"
#include "cadreader/work/GridColumns.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "platform/system/text/Blanks.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

using QzRdCad::CellSelectCount;
using QzRdCad::DataModified;
using QzRdCad::EditCellCol;
using QzRdCad::EditCellRow;
using QzRdCad::EditCellText;
namespace FileKind = QzRdCad::FileKind;
using QzRdCad::FileKindCadType;
using QzRdCad::IsDigit;
namespace MessageRow = QzRdCad::MessageRow;
using QzRdCad::MessageText;
using QzRdCad::RunCadImport;
using QzRdCad::TmpDatPath;

namespace {

constexpr int kTransformFailureRow = 686;   // "Transform Failure"
constexpr int kNoPartsDataRow = 689;        // "Has not Parts data"

// The readers write 82 characters a line: the grid is sized from the file
// length once and grown only when that estimate is short.
constexpr std::size_t kRecordLineLength = 82;
// A line is read in runs of at most this many characters.
constexpr std::size_t kLineReadLimit = 127;
constexpr int kLineFields = 9;

// The next run of the text as a line read with the limit: up to and with
// its line feed, or the limit's worth of characters.
std::string_view NextLine(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    const std::size_t end = std::min(text.size(), start + kLineReadLimit);
    while (at < end) {
        if (text[at++] == '\n') break;
    }
    return text.substr(start, at - start);
}

// The nine blank-separated fields of a line, with the line end taken from
// the last one; the fields point into the line. A field ends at a blank or
// at the end of the line; a line is never longer than a field search keeps.
std::array<std::string_view, kLineFields> SplitFields(std::string_view line) {
    std::array<std::string_view, kLineFields> fields;
    std::size_t at = 0;
    for (std::string_view& field : fields) {
        while (at < line.size() && Platform::IsBlankControlOrDelete(line[at])) ++at;
        std::size_t blank = line.find(' ', at);
        if (blank == std::string_view::npos) blank = line.size();
        field = line.substr(at, blank - at);
        at = blank;
    }
    std::string_view& last = fields.back();
    while (!last.empty() && !IsDigit(last.back())) last.remove_suffix(1);
    return fields;
}

void ShowError(int textRow, int captionRow) {
    Application->MessageBox(MessageText(textRow).c_str(), MessageText(captionRow).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

void TfrmWork::btnTranClick(TObject*) {
    const int filterIndex = OpenFile1->FilterIndex;
    const AnsiString type = FileKindCadType(filterIndex);
    const AnsiString intermediate = TmpDatPath();
    std::vector<AnsiString> entries = {AnsiString(), type, OpenFile1->FileName};
    if (filterIndex == FileKind::Zuken) entries.push_back(OpenFile2->FileName.Trim());
    entries.push_back(intermediate);
    std::vector<const char*> vector;
    for (const AnsiString& entry : entries) vector.push_back(entry.c_str());

    std::string text;
    {
        HourGlass busy;
        if (!RunCadImport(static_cast<int>(vector.size()), vector.data())) {
            ShowError(kTransformFailureRow, MessageRow::LoadPartsData);
            if (FileExists(intermediate)) DeleteFile(intermediate);
            return;
        }
        if (!Platform::ReadWholeFile(intermediate, text)) {
            ShowError(MessageRow::FileOpenFailure, MessageRow::OpenFile);
            return;
        }
        if (text.empty()) {
            ShowError(kNoPartsDataRow, MessageRow::OpenFile);
            return;
        }

        Application->ProcessMessages();
        StrGrid->Enabled = false;
        StartGridFill(static_cast<int>(text.size() / kRecordLineLength) + 1);
        Application->ProcessMessages();

        int lines = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::string_view line = NextLine(text, at);
            const int row = ++lines;
            if (StrGrid->RowCount < row + 1) StrGrid->RowCount = row + 1;
            const std::array<std::string_view, kLineFields> f = SplitFields(line);
            StrGrid->Cells[0][row] = AnsiString(row);
            for (int i = 0; i < 6; ++i) StrGrid->Cells[3 + i][row] = f[i];
            StrGrid->Cells[1][row] = f[6];
            StrGrid->Cells[2][row] = f[7];
            StrGrid->Cells[9][row] = f[8];
            StrGrid->Cells[10][row] = "0";
            WidenColumnsFor(row);
        }
        FinishGridFill();
        Application->ProcessMessages();
        StrGrid->RowCount = lines + 1;

        SetOutcomeCommands(GridOutcome::ExportConverted);
        ShowMillUnit();
        Application->ProcessMessages();

        EditCellCol = StrGrid->Col;
        EditCellRow = StrGrid->Row;
        EditCellText = StrGrid->Cells[EditCellCol][EditCellRow];
        DataModified = false;
        pop1ModifyClick(pop1Modify);
    }
    DataModified = true;
    CellSelectCount = 0;
    StrGrid->EditorMode = false;
    if (StrGrid->CanFocus()) StrGrid->SetFocus();
}
