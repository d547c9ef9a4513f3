// The design of the ZPC931 INI editor: the flag's check box above the grid of
// parts, and Sort, Save and Exit below it.
#include "station/output/EditZpc931iniForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/graphics/Canvas.h"
#include "platform/system/text/SysText.h"

#include <algorithm>

TEditZpc931iniForm* EditZpc931iniForm = nullptr;

namespace {

constexpr int kFontHeight = -16;
constexpr int kGridColumns = 6;
// The title row and 128 numbered part rows; a longer file adds rows.
constexpr int kGridRows = 129;
const char* const kColumnTitles[kGridColumns] = {"", "Part", "Act(Content)", "Unit", "Mode", "Rng"};
// Each column is as wide as its sample text in the dialog's font, or as its
// title where that is wider.
const char* const kColumnWidthSamples[kGridColumns] = {"1234", "12345678", "12345678", "123456", "1234567", "1234567"};

constexpr int kMargin = 8;
constexpr int kDesignGridWidth = 422;
constexpr int kButtonWidth = 75;
// From one button's left edge to the next one's.
constexpr int kButtonStep = 141;

}  // namespace

TEditZpc931iniForm::TEditZpc931iniForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TEditZpc931iniForm::BuildLayout() {
    Name = "EditZpc931iniForm";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientHeight = 375;
    Font->Name = "MS Sans Serif";
    Font->Height = kFontHeight;

    UseZpc931iniFileCkBox = new TCheckBox(this);
    UseZpc931iniFileCkBox->Name = "UseZpc931iniFileCkBox";
    UseZpc931iniFileCkBox->SetBounds(8, 8, 200, 20);
    UseZpc931iniFileCkBox->Caption = "Use Zpc931.ini File";
    UseZpc931iniFileCkBox->OnClick = [this](TObject* s) { UseZpc931iniFileCkBoxClick(s); };

    StringGrid1 = new TStringGrid(this);
    StringGrid1->Name = "StringGrid1";
    StringGrid1->SetBounds(kMargin, 34, kDesignGridWidth, 296);
    StringGrid1->Options = TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                                        goRangeSelect,   goColSizing,     goEditing,  goTabs};
    StringGrid1->OnDrawCell = [this](TObject* s, int col, int row, TRect rect, TGridDrawState state) {
        StringGrid1DrawCell(s, col, row, rect, state);
    };
    SetUpGrid();
    // A column widened for its title widens the grid and the dialog with it.
    int titleAllowance = 0;
    for (int col = 0; col < kGridColumns; ++col)
        titleAllowance += StringGrid1->ColWidths[col] - Canvas->TextWidth(kColumnWidthSamples[col]);
    StringGrid1->Width = kDesignGridWidth + titleAllowance;
    ClientWidth = StringGrid1->Width + 2 * kMargin;
    const int middleButtonLeft = (ClientWidth - kButtonWidth) / 2;

    SortBtn = new TButton(this);
    SortBtn->Name = "SortBtn";
    SortBtn->SetBounds(middleButtonLeft - kButtonStep, 340, kButtonWidth, 25);
    SortBtn->Caption = "Sort";
    SortBtn->OnClick = [this](TObject* s) { SortBtnClick(s); };

    SaveBtn = new TButton(this);
    SaveBtn->Name = "SaveBtn";
    SaveBtn->SetBounds(middleButtonLeft, 340, kButtonWidth, 25);
    SaveBtn->Caption = "Save";
    SaveBtn->OnClick = [this](TObject* s) { SaveBtnClick(s); };

    ExitBtn = new TButton(this);
    ExitBtn->Name = "ExitBtn";
    ExitBtn->SetBounds(middleButtonLeft + kButtonStep, 340, kButtonWidth, 25);
    ExitBtn->Caption = "Exit";
    ExitBtn->OnClick = [this](TObject* s) { ExitBtnClick(s); };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
}

void TEditZpc931iniForm::SetUpGrid() {
    StringGrid1->ColCount = kGridColumns;
    StringGrid1->RowCount = kGridRows;
    StringGrid1->FixedCols = 1;
    StringGrid1->FixedRows = 1;
    for (int col = 0; col < kGridColumns; ++col) {
        StringGrid1->Cells[col][0] = kColumnTitles[col];
        StringGrid1->ColWidths[col] =
            std::max(Canvas->TextWidth(kColumnWidthSamples[col]), StringGrid1->TextColumnWidth(kColumnTitles[col]));
    }
    for (int row = 1; row < kGridRows; ++row) StringGrid1->Cells[0][row] = IntToStr(row);
}
