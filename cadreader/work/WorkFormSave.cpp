// Saving the work grid: its rows in load order as intermediate point text in
// mils ("$TmpEdt$.tmp"), then, when the data was changed and the user agrees,
// converted into the board's parts point file. The window closes with the
// outcome in RdCadResult unless the text cannot be written or the question
// is cancelled.
#include "cadreader/work/WorkForm.h"

#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/import/RecordLine.h"
#include "cadreader/work/GridColumns.h"
#include "cadreader/work/GridUnits.h"
#include "cadreader/work/PartsFileWrite.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/text/Blanks.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using QzRdCad::BoardMaxX;
using QzRdCad::BoardMaxY;
using QzRdCad::BoardMinX;
using QzRdCad::BoardMinY;
using QzRdCad::ConvertTextToPartsFile;
using QzRdCad::DataModified;
namespace GridTitle = QzRdCad::GridTitle;
namespace MessageRow = QzRdCad::MessageRow;
using QzRdCad::MessageText;
using QzRdCad::MilsPerUnit;
using QzRdCad::PartsFilePath;
using QzRdCad::RdCadResult;
using QzRdCad::RecordFile;
using QzRdCad::SaveFromExit;
using QzRdCad::TmpEdtPath;

namespace {

constexpr int kSaveDataRow = 683;          // "Save Data"
constexpr int kSaveQuestionRow = 684;      // "Save To QRN (Y/N) ?"
constexpr int kLoadOkRow = 690;            // "Parts Data Load OK"
constexpr int kLoadFailureRow = 691;       // "Parts Data Load Failure"
constexpr int kPartsForm = 1;

// The columns written, found by their titles; where none has the title, the
// column a fill puts it in.
enum SavedField { SavedName, SavedContents, SavedX, SavedY, SavedHalfX, SavedHalfY, SavedNet, SavedLayer, SavedShape, SavedFieldCount };
struct SavedColumn {
    const char* title;
    int defaultColumn;
};
constexpr SavedColumn kSavedColumns[SavedFieldCount] = {
    {GridTitle::PartsPins, 1}, {GridTitle::Contents, 2}, {GridTitle::Xval, 3}, {GridTitle::Yval, 4},
    {GridTitle::Length, 5},    {GridTitle::Width, 6},    {GridTitle::Net, 7},  {GridTitle::Layer, 8},
    {GridTitle::Shape, 9}};

std::string_view LeadingText(const AnsiString& cell) {
    std::string_view s(cell.c_str(), static_cast<std::size_t>(cell.Length()));
    while (!s.empty() && Platform::IsScanSpace(s.front())) s.remove_prefix(1);
    if (!s.empty() && s.front() == '+' && !(s.size() > 1 && s[1] == '-')) s.remove_prefix(1);
    return s;
}

// The decimal number the cell starts with; 0 when there is none.
float LeadingNumber(const AnsiString& cell) {
    const std::string_view s = LeadingText(cell);
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    if (end == s.data() || !std::isfinite(value)) return 0;
    return value;
}

// The decimal integer the cell starts with; 0 when there is none, saturated
// to 32 bits.
int LeadingInteger(const AnsiString& cell) {
    const std::string_view s = LeadingText(cell);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (end == s.data()) return 0;
    if (ec == std::errc::result_out_of_range) return s.front() == '-' ? std::numeric_limits<int>::min()
                                                                      : std::numeric_limits<int>::max();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A name as one field of the line: trimmed, "-" when empty, blanks as "_".
std::string NameField(const AnsiString& cell) {
    std::string name = cell.Trim().c_str();
    if (name.empty()) return "-";
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

}  // namespace

void TfrmWork::btnSaveClick(TObject*) {
    const AnsiString textPath = TmpEdtPath();
    RecordFile text;
    auto cannotWrite = [&] {
        Application->MessageBox((MessageText(MessageRow::FileOpenFailure) + "\n\n" + textPath).c_str(),
                                MessageText(MessageRow::OpenFile).c_str(), MB_OK | MB_ICONERROR);
    };
    if (!text.Open(textPath)) {
        cannotWrite();
        return;
    }
    if (pop1UnSort->Enabled) pop1UnSortClick(pop1UnSort);

    int columns[SavedFieldCount];
    for (int field = 0; field < SavedFieldCount; ++field) {
        columns[field] = kSavedColumns[field].defaultColumn;
        for (int col = StrGrid->ColCount - 1; col >= 1; --col)
            if (StrGrid->Cells[col][0] == kSavedColumns[field].title) {
                columns[field] = col;
                break;
            }
    }
    const float factor = MilsPerUnit(labUnitCap->Caption);
    for (int row = 1; row < StrGrid->RowCount; ++row) {
        auto cell = [&](SavedField field) -> const AnsiString& { return StrGrid->Cells[columns[field]][row]; };
        const std::string name = NameField(cell(SavedName));
        const std::string contents = NameField(cell(SavedContents));
        text.Write({LeadingNumber(cell(SavedX)) * factor, LeadingNumber(cell(SavedY)) * factor,
                    LeadingNumber(cell(SavedHalfX)) * factor, LeadingNumber(cell(SavedHalfY)) * factor,
                    LeadingInteger(cell(SavedNet)), LeadingInteger(cell(SavedLayer)), name, contents,
                    LeadingInteger(cell(SavedShape))});
    }
    if (!text.Close()) {
        cannotWrite();
        return;
    }

    bool convert = DataModified;
    if (DataModified && !SaveFromExit) {
        const int answer = Application->MessageBox(MessageText(kSaveQuestionRow).c_str(),
                                                   MessageText(kSaveDataRow).c_str(), MB_YESNOCANCEL);
        if (answer != IDYES && answer != IDNO) return;
        convert = answer == IDYES;
    }
    if (convert) {
        if (ConvertTextToPartsFile(textPath, PartsFilePath, kPartsForm, BoardMaxX, BoardMaxY, BoardMinX, BoardMinY)) {
            Application->MessageBox(MessageText(kLoadOkRow).c_str(), MessageText(MessageRow::LoadPartsData).c_str(),
                                    MB_OK);
            RdCadResult = 1;
        } else {
            Application->MessageBox(MessageText(kLoadFailureRow).c_str(),
                                    MessageText(MessageRow::LoadPartsData).c_str(), MB_OK | MB_ICONERROR);
            RdCadResult = -1;
        }
    }
    DataModified = false;
    Close();
}
