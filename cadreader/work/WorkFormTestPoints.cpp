// The test-point panel of the work window: Mark TP lays it over the control
// panel, Extract numbers the rows whose part names start with the test-point
// identifier, and SAVE as QZF writes every row into the tester point file
// "QRNPARTS.QZF" in the folder of the chosen file, in mils whatever the unit
// shown. Every cell is read before the file is touched; the file is written
// whole or not at all.
#include "cadreader/work/WorkForm.h"

#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/GridColumns.h"
#include "cadreader/work/GridUnits.h"
#include "cadreader/work/LeadingName.h"
#include "cadreader/work/TesterPointFile.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/text/SysText.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

using QzRdCad::FirstChosenFolder;
using QzRdCad::GridColumnOr;
namespace GridTitle = QzRdCad::GridTitle;
using QzRdCad::LeadingName;
namespace MessageRow = QzRdCad::MessageRow;
using QzRdCad::MessageText;
using QzRdCad::MilsPerUnit;
using QzRdCad::TesterPointFileName;
using QzRdCad::TesterPointRow;

namespace {

constexpr char kIllegalIdentifier[] = "Illegal Identifier ('A' <=  =>'Z' )";
constexpr char kWarningCaption[] = "Warning";
constexpr char kSavedAs[] = "File Saved As";
constexpr char kRemindCaption[] = "Remind";
constexpr char kFileOpenError[] = "File Open Error...";

// The columns read, found by their titles; where none has the title, the
// column a fill puts it in.
struct ReadColumn {
    const char* title;
    int defaultColumn;
};
constexpr ReadColumn kNameColumn = {GridTitle::PartsPins, 1};
constexpr ReadColumn kContentsColumn = {GridTitle::Contents, 2};
constexpr ReadColumn kXColumn = {GridTitle::Xval, 3};
constexpr ReadColumn kYColumn = {GridTitle::Yval, 4};
constexpr ReadColumn kLengthColumn = {GridTitle::Length, 5};
constexpr ReadColumn kWidthColumn = {GridTitle::Width, 6};
constexpr ReadColumn kNetColumn = {GridTitle::Net, 7};
constexpr ReadColumn kLayerColumn = {GridTitle::Layer, 8};
constexpr ReadColumn kShapeColumn = {GridTitle::Shape, 9};
constexpr ReadColumn kMarkColumn = {GridTitle::TestPoint, 10};

// Titles are looked up on each call, so a column that has been moved is still found; defaultColumn
// counts only when no heading matches.
int ColumnOf(TStringGrid* grid, const ReadColumn& column) {
    return GridColumnOr(grid, column.title, column.defaultColumn);
}

// The grid's cells as numbers; an empty cell counts as 0, as an empty Net
// cell does. A cell that is not a number leaves the first one found.
class RowReader {
public:
    // The reader borrows the grid, which must outlive it. The factor applies to Mils alone;
    // Integer returns its cells unscaled.
    RowReader(TStringGrid* grid, float milsPerUnit) : grid_(grid), milsPerUnit_(milsPerUnit) {}

    // Scales in double and narrows last, so the range test sees the full product. With a factor of
    // 1000, a cell of "0.05" returns 50.
    float Mils(int row, const ReadColumn& column) {
        const AnsiString text = Cell(row, column).Trim();
        double value = 0;
        if (!text.IsEmpty() && !TryStrToFloat(text, value)) value = NotANumber(row, column);
        const double mils = value * milsPerUnit_;
        // A text can parse and still not fit a float once scaled, so that counts as a fault as
        // well.
        if (!std::isfinite(mils) || std::fabs(mils) > std::numeric_limits<float>::max()) NotANumber(row, column);
        return static_cast<float>(mils);
    }

    // Bounds are inclusive. The range is tested only after a successful parse, and a number
    // outside it is returned even though the fault is noted, so callers must check Fault() before
    // using any result.
    std::int32_t Integer(int row, const ReadColumn& column, std::int32_t lowest, std::int32_t highest) {
        const AnsiString text = Cell(row, column).Trim();
        int value = 0;
        if (!text.IsEmpty() && (!TryStrToInt(text, value) || value < lowest || value > highest))
            NotANumber(row, column);
        return value;
    }

    const AnsiString& Cell(int row, const ReadColumn& column) { return grid_->Cells[ColumnOf(grid_, column)][row]; }

    // The first cell that was not a number, with its Item and column.
    std::optional<AnsiString> Fault() const { return fault_; }

private:
    // Keeps the first fault only, so the message points at the earliest bad cell in reading order.
    // The 0 it returns lets Mils carry on with a harmless number until the caller looks at
    // Fault().
    double NotANumber(int row, const ReadColumn& column) {
        if (!fault_)
            fault_ = "Item " + grid_->Cells[0][row] + ", " + column.title + ": ( " + Cell(row, column) + " ) " +
                     MessageText(MessageRow::NotANumeral);
        return 0;
    }

    TStringGrid* grid_;
    float milsPerUnit_;
    std::optional<AnsiString> fault_;
};

}  // namespace

// The menu item's check mark doubles as the record of whether the panel is open;
// ShowTestPointPanel and HideTestPointPanel set it together with the visibility, which keeps this
// toggle in step.
void TfrmWork::pop1MarkTPClick(TObject*) {
    if (pop1MarkTP->Checked) HideTestPointPanel();
    else ShowTestPointPanel();
}

void TfrmWork::btnMarkTPClick(TObject* sender) { pop1MarkTPClick(sender); }

void TfrmWork::btnTpExitClick(TObject*) { HideTestPointPanel(); }

void TfrmWork::ShowTestPointPanel() {
    PanelTP->Top = PanelCtrl->Top + 2;
    // A panel narrower than PanelCtrl is centred on it; otherwise the right edges are lined up and
    // the excess sticks out to the left. With PanelCtrl at 100 and 400 wide, a width of 300 gives
    // Left 150 and a width of 500 gives Left 0.
    PanelTP->Left = PanelTP->Width < PanelCtrl->Width ? PanelCtrl->Left + (PanelCtrl->Width - PanelTP->Width) / 2
                                                      : PanelCtrl->Left + PanelCtrl->Width - PanelTP->Width;
    pop1MarkTP->Checked = true;
    PanelTP->Visible = true;
    PanelTP->BringToFront();
    PanelLab->Visible = false;
    PanelBtn->Visible = false;
}

void TfrmWork::HideTestPointPanel() {
    pop1MarkTP->Checked = false;
    PanelTP->Visible = false;
    PanelBtn->Visible = true;
}

// Rewrites the mark cell of every data row, so marks from an earlier call or typed by hand are
// lost. For the prefix "TP", the names TP1, R5, TP2 get 1, 0, 2 and the result is 2. An empty
// prefix would match every row; btnExtractClick turns it away beforehand.
int TfrmWork::NumberTestPoints(int nameColumn, int markColumn, const AnsiString& prefix) {
    const bool matchCase = popTestUpCase->Checked;
    const std::string_view wanted = prefix;
    int count = 0;
    for (int row = 1; row < StrGrid->RowCount; ++row) {
        const AnsiString& cell = StrGrid->Cells[nameColumn][row];
        // Only the cell is folded here: when case is ignored, the caller must pass a prefix that
        // is already upper case.
        const AnsiString name = matchCase ? cell : UpperCase(cell);
        const bool match = std::string_view(name).starts_with(wanted);
        if (match) ++count;
        StrGrid->Cells[markColumn][row] = match ? AnsiString(count) : AnsiString("0");
    }
    return count;
}

// Cuts the typed text down to its leading name, then numbers the rows that start with it. The
// order matters: unsort, fold the case, then number.
void TfrmWork::btnExtractClick(TObject*) {
    AnsiString identifier = LeadingName(edtTestPoint->Text);
    if (identifier.IsEmpty()) {
        Application->MessageBox(kIllegalIdentifier, kWarningCaption, MB_OK);
        return;
    }
    HourGlass busy;
    // Numbers are handed out in the current row order, so the unsort command has to run before the
    // numbering.
    if (pop1UnSort->Enabled) pop1UnSortClick(pop1UnSort);
    if (!popTestUpCase->Checked) identifier = UpperCase(identifier);
    // Writes back the identifier really used, so the user sees what was cut off or folded.
    edtTestPoint->Text = identifier;
    const int markColumn = ColumnOf(StrGrid, kMarkColumn);
    int count = NumberTestPoints(ColumnOf(StrGrid, kNameColumn), markColumn, identifier);
    // Contents is tried only when no part name matched. The second pass overwrites all marks of
    // the first, so the count and the marks come from one column, not a mix of both.
    if (count == 0) count = NumberTestPoints(ColumnOf(StrGrid, kContentsColumn), markColumn, identifier);
    edtTpCount->Text = AnsiString(count);
}

// Works in three stages: read all rows into memory, work out the path, write the file. A fault in
// the first stage returns before the path is even built.
void TfrmWork::btnSaveAsQzfClick(TObject*) {
    std::vector<TesterPointRow> rows;
    std::optional<AnsiString> fault;
    {
        HourGlass busy;
        if (pop1UnSort->Enabled) pop1UnSortClick(pop1UnSort);
        // The factor follows the unit caption, which ConvertGridUnits changes only after the cells
        // are converted, so caption and cell texts agree here.
        RowReader read(StrGrid, MilsPerUnit(labUnitCap->Caption));
        // Stops after the first row with a fault. That row is still pushed, but the return below
        // discards the rows.
        for (int row = 1; row < StrGrid->RowCount && !read.Fault(); ++row) {
            TesterPointRow point;
            point.name = read.Cell(row, kNameColumn).str();
            point.x = read.Mils(row, kXColumn);
            point.y = read.Mils(row, kYColumn);
            point.length = read.Mils(row, kLengthColumn);
            point.width = read.Mils(row, kWidthColumn);
            point.net = read.Integer(row, kNetColumn, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
            // The file holds the layer + 1 in 16 bits.
            point.layer = static_cast<std::int16_t>(read.Integer(row, kLayerColumn, INT16_MIN, INT16_MAX - 1));
            // The bounds passed to Integer are those of the 16-bit field, so the cast loses
            // nothing for a row that passes.
            point.shape = static_cast<std::int16_t>(read.Integer(row, kShapeColumn, INT16_MIN, INT16_MAX));
            // Any positive mark counts as a test point, so the running numbers 1, 2, 3 become
            // true, while "0" and an empty cell become false.
            point.testPoint = read.Integer(row, kMarkColumn, std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max()) > 0;
            rows.push_back(std::move(point));
        }
        // Copied out because the reader ends with this block, which also ends busy before a
        // message box opens.
        fault = read.Fault();
    }
    if (fault) {
        Application->MessageBox(fault->c_str(), kWarningCaption, MB_OK | MB_ICONERROR);
        return;
    }

    // Of a ZUKEN pair in two folders the caption shows both: the first one's
    // takes the file.
    const AnsiString shown = labPathCap->Caption;
    // The empty test is needed because an empty folder would match the start of any caption and be
    // chosen as the path. When the caption does not begin with the first folder, the whole caption
    // is taken as the folder.
    AnsiString path = !FirstChosenFolder.IsEmpty() && shown.SubString(1, FirstChosenFolder.Length()) == FirstChosenFolder
                          ? FirstChosenFolder
                          : shown;
    // Adds a separator only where one is missing, so "C:\A" and "C:\A\" lead to the same file. The
    // empty test comes first because an empty path has no last character to look at.
    if (path.IsEmpty() || !path.IsDelimiter("\\/", path.Length())) path += "\\";
    path += TesterPointFileName;

    bool written;
    {
        HourGlass busy;
        // The complete contents are built in memory before the write starts.
        written = Platform::WriteFileAtomically(path, TesterPointFileBytes(rows));
    }
    if (!written) {
        Application->MessageBox((path + "\n" + kFileOpenError).c_str(), MessageText(MessageRow::OpenFile).c_str(),
                                MB_OK | MB_ICONERROR);
        return;
    }
    Application->MessageBox((AnsiString(kSavedAs) + "\n\n" + path).c_str(), kRemindCaption, MB_OK);
}
