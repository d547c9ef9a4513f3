// Showing the loader: the layout for the screen, the captions and hints, then
// the workbook read, the settings guessed and the BOM text built; the two
// buttons, the settings' changes and the sheet grid's size.
#include "cadreader/bom/LoadExcelBomForm.h"

#include "cadreader/bom/BomSheetRules.h"
#include "cadreader/entry/LibraryTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Choices.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"

#include <algorithm>
#include <cmath>

namespace MessageRow = QzRdCad::MessageRow;
using QzRdCad::MessageText;

// Lets the user turn a sheet of a workbook into BOM text inside a form whose outcome is left in
// Tag. Each showing lays the controls out for the current screen, resets Tag to 0 and reads the
// workbook named by the form's Hint; a failed read closes the form at once, otherwise the columns
// are guessed before the BOM text is built. Later setting changes rebuild that text, and only the
// OK button sets Tag to 1. SetGridSize readies the grid by clearing it, resizing it and then
// labelling it.
TLoadExcelBomForm* LoadExcelBomForm = nullptr;

namespace {

constexpr double kWidthShare = 0.95;
constexpr double kHeightShare = 0.9;
constexpr int kTaskBarHeight = 24;
constexpr int kGridMargin = 28;
constexpr int kPaneGap = 15;
constexpr int kGridBottomMargin = 39;
constexpr int kPanelBelowPane = 196;
constexpr int kPanelGap = 16;
constexpr int kOkLeft = 32;
constexpr int kCancelLeft = 144;
constexpr int kButtonsBelowPane = 130;
// The number column fits the row numbers: a tenth of the ten digits' width
// per digit, with room to spare.
constexpr char kDigits[] = "0123456789";
constexpr double kDigitShare = 0.1;
constexpr int kLeastNumberDigits = 2;
constexpr double kNumberColumnSpare = 1.5;
constexpr int kGridChrome = 24;
constexpr int kMostVisibleColumns = 9;

constexpr int kOkRow = 804;            // "OK"
constexpr int kCancelRow = 805;        // "Cancel"

// Counts by repeated division: 250 goes to 25 and then 2, giving 3. Anything below 10, zero
// included, counts as one digit.
int DecimalDigits(int value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace

TLoadExcelBomForm::TLoadExcelBomForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

// The text pane keeps its own width and the grid gets what remains, so the pane's left edge
// follows from the grid's width. On a 1920 by 1080 screen the form is 1824 by 972 at left 48, top
// 42, the task bar's 24 pixels being taken off before the height is centred.
void TLoadExcelBomForm::PlaceControls() {
    const int screenWidth = Screen->Width;
    const int screenHeight = Screen->Height;
    const int width = static_cast<int>(screenWidth * kWidthShare);
    const int height = static_cast<int>(screenHeight * kHeightShare);
    SetBounds(static_cast<int>((screenWidth - width) * 0.5), static_cast<int>((screenHeight - height - kTaskBarHeight) * 0.5),
              width, height);

    const int paneWidth = BomDataRichEdit1->Width;
    const int gridWidth = width - paneWidth - kGridMargin;
    const int paneLeft = gridWidth + kPaneGap;
    const int paneHeight = height - kPanelBelowPane;
    StringGrid1->SetBounds(StringGrid1->Left, StringGrid1->Top, gridWidth, height - kGridBottomMargin);
    BomDataRichEdit1->SetBounds(paneLeft, BomDataRichEdit1->Top, paneWidth, paneHeight);
    Panel1->SetBounds(paneLeft, paneHeight + kPanelGap, Panel1->Width, Panel1->Height);
    OkButton->SetBounds(paneLeft + kOkLeft, paneHeight + kButtonsBelowPane, OkButton->Width, OkButton->Height);
    // Takes its top from the OK button, so that one has to be placed first.
    CancelButton->SetBounds(paneLeft + kCancelLeft, OkButton->Top, CancelButton->Width, CancelButton->Height);
}

void TLoadExcelBomForm::FormShow(TObject*) {
    PlaceControls();
    Caption = MessageText(MessageRow::LoadBomData);
    OkButton->Caption = MessageText(kOkRow);
    CancelButton->Caption = MessageText(kCancelRow);
    PartsCol->Hint = "Column Position of Parts";
    PartSpaceMark->Hint = "Data Divide Mark of Parts";
    ContentCol->Hint = "Column Position of Content";
    ContentSpaceMark->Hint = "Data Divide Mark of Content";
    ContentPosition->Hint = "Content Position";
    BomDataRichEdit1->Font->Assign(Font);
    // Clears a 1 left by an earlier OK, so that closing the form any other way does not count as
    // accepted.
    Tag = 0;
    // A workbook that cannot be read (told in a box) leaves as Cancel does:
    // an empty grid's OK would take an empty BOM over the one in the window.
    if (!LoadWorkbook(Hint)) {
        Close();
        return;
    }
    GuessColumns();
    BuildBomData();
}

void TLoadExcelBomForm::OkButtonClick(TObject*) {
    Tag = 1;
    Close();
}

void TLoadExcelBomForm::CancelButtonClick(TObject*) {
    Tag = 0;
    Close();
}

void TLoadExcelBomForm::PartsColChange(TObject*) {
    // While guessing_ is set, a change of a setting rebuilds nothing.
    if (!guessing_) BuildBomData();
}

void TLoadExcelBomForm::EmptyGrid() {
    for (int row = 0; row < StringGrid1->RowCount; ++row)
        for (int col = 0; col < StringGrid1->ColCount; ++col) StringGrid1->Cells[col][row] = "";
}

// Both counts include the fixed row 0 and column 0, so the smallest grid accepted is 2 by 2; a
// smaller request leaves the old grid and its texts untouched.
void TLoadExcelBomForm::SetGridSize(int columns, int rows) {
    if (columns < 2 || rows < 2) return;
    // Clears at the old size, before the counts change, so that cells a smaller grid no longer
    // covers are emptied too.
    EmptyGrid();
    StringGrid1->ColCount = columns;
    StringGrid1->RowCount = rows;
    for (int col = 1; col < columns; ++col) StringGrid1->Cells[col][0] = BomSheet::ColumnLetters(col);
    for (int row = 1; row < rows; ++row) StringGrid1->Cells[0][row] = AnsiString(row);

    // The canvas measures with its own font, so it needs the grid's font before TextWidth is
    // called.
    StringGrid1->Canvas->Font->Assign(StringGrid1->Font);
    const double digitSpace = std::max(DecimalDigits(rows), kLeastNumberDigits) + kNumberColumnSpare;
    // With 250 rows the space is 3 + 1.5 digits; if the ten digits measure 70 pixels, the column
    // becomes 31 wide, the fraction being dropped.
    const int numberWidth = static_cast<int>(StringGrid1->Canvas->TextWidth(kDigits) * kDigitShare * digitSpace);
    // Five columns leave 4 to share the width; thirty are sized as if 9 were shown, and the rest
    // are reached by scrolling.
    const int shownColumns = std::clamp(columns - 1, 1, kMostVisibleColumns);
    StringGrid1->DefaultColWidth = (StringGrid1->Width - numberWidth - kGridChrome) / shownColumns;
    // Set after DefaultColWidth, which resets the width of every column.
    StringGrid1->ColWidths[0] = numberWidth;
}
