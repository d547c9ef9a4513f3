// The loader's design: the sheet grid on the left, the BOM text on the right
// with the settings panel and the two buttons under it. Showing the form
// lays it out for the screen.
#include "cadreader/bom/LoadExcelBomForm.h"

#include "cadreader/work/MakeControl.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Choices.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"

namespace {

constexpr int kPaneWidth = 257;
constexpr int kComboHeight = 21;
constexpr int kColumnComboWidth = 60;
constexpr int kMarkComboWidth = 44;
constexpr int kPositionComboWidth = 40;
constexpr int kLabelLeft = 8;
// Each combo starts just past the one before it: 96 + 60 ends at 156, before 164; 164 + 44 ends at
// 208, before 212; 212 + 40 ends at 252, inside the 257 of the pane. Widening one means moving
// those to its right.
constexpr int kFirstComboLeft = 96;
constexpr int kSecondComboLeft = 164;
constexpr int kThirdComboLeft = 212;
constexpr int kRowTops[] = {8, 40, 72};
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Bounds only the list offered. The guess can set a field up to 15, which the combo then holds as
// text that is not among its choices.
constexpr int kContentPositions = 10;
constexpr int kStartRowChoices = 20;

using QzRdCad::Make;

TLabel* MakeLabel(TLoadExcelBomForm* form, TLabel*& member, const char* name, TWinControl* parent, int top,
                  const char* caption) {
    Make(form, member, name, parent);
    // A label 16 high set 4 down sits about midway beside a combo 21 high, and its right edge, 8 +
    // 84 = 92, stays short of the first combo at 96.
    member->SetBounds(kLabelLeft, top + 4, 84, 16);
    member->Caption = caption;
    return member;
}

TComboBox* MakeCombo(TLoadExcelBomForm* form, TComboBox*& member, const char* name, TWinControl* parent, int left,
                     int top, int width, const char* text) {
    Make(form, member, name, parent);
    member->SetBounds(left, top, width, kComboHeight);
    // The text can be typed as well as picked, so a column past Z, a start row past 20 or another
    // separator can still be entered.
    member->Style = csDropDown;
    member->ShowHint = true;
    member->Text = text;
    // Attached after the initial text is set, so that text cannot reach PartsColChange while the
    // combos made later are still null.
    member->OnChange = [form](TObject* sender) { form->PartsColChange(sender); };
    return member;
}

void AddLetters(TComboBox* box) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) box->Items->Add(AnsiString(letter));
}

void AddMarks(TComboBox* box) {
    // A blank separator is not offered, but clearing the box gives one: SeparatorOf reads an empty
    // text as a single space.
    for (const char* mark : {",", ";", "/"}) box->Items->Add(mark);
}

void AddNumbers(TComboBox* box, int first, int last) {
    for (int n = first; n <= last; ++n) box->Items->Add(AnsiString(n));
}

}  // namespace

void TLoadExcelBomForm::BuildLayout() {
    Name = "LoadExcelBomForm";
    Caption = "Load BOM Data";
    SetBounds(0, 0, 800, 560);
    Position = poDesigned;

    Make(this, StringGrid1, "StringGrid1", this);
    StringGrid1->SetBounds(0, 0, 515, 521);
    StringGrid1->DefaultRowHeight = 18;
    // Adds to the options the grid already has instead of replacing them.
    StringGrid1->Options = StringGrid1->Options.get() << goEditing << goColSizing << goRangeSelect;

    Make(this, BomDataRichEdit1, "BomDataRichEdit1", this);
    BomDataRichEdit1->SetBounds(530, 0, kPaneWidth, 364);
    BomDataRichEdit1->ReadOnly = true;
    BomDataRichEdit1->ScrollBars = ssBoth;
    // Keeps each part on one line of the pane, however long its content.
    BomDataRichEdit1->WordWrap = false;

    // Made before the labels and combos, which take it as their parent and are placed relative to
    // it.
    Make(this, Panel1, "Panel1", this);
    Panel1->SetBounds(530, 380, kPaneWidth, 108);
    MakeLabel(this, PartLabel, "PartLabel", Panel1, kRowTops[0], "Parts/Pins :");
    MakeLabel(this, ContentLabel, "ContentLabel", Panel1, kRowTops[1], "Contents :");
    MakeLabel(this, StartRowLabel, "StartRowLabel", Panel1, kRowTops[2], "Start Row :");

    MakeCombo(this, PartsCol, "PartsCol", Panel1, kFirstComboLeft, kRowTops[0], kColumnComboWidth, "A");
    AddLetters(PartsCol);
    MakeCombo(this, PartSpaceMark, "PartSpaceMark", Panel1, kSecondComboLeft, kRowTops[0], kMarkComboWidth, ",");
    AddMarks(PartSpaceMark);
    MakeCombo(this, ContentCol, "ContentCol", Panel1, kFirstComboLeft, kRowTops[1], kColumnComboWidth, "B");
    AddLetters(ContentCol);
    MakeCombo(this, ContentSpaceMark, "ContentSpaceMark", Panel1, kSecondComboLeft, kRowTops[1], kMarkComboWidth,
              ",");
    AddMarks(ContentSpaceMark);
    MakeCombo(this, ContentPosition, "ContentPosition", Panel1, kThirdComboLeft, kRowTops[1], kPositionComboWidth,
              "0");
    // 0 takes the whole cell. With "/" as separator, "10k/0603" gives "10k" at 1 and "0603" at 2
    // or above.
    AddNumbers(ContentPosition, 0, kContentPositions);
    MakeCombo(this, StartRow, "StartRow", Panel1, kFirstComboLeft, kRowTops[2], kColumnComboWidth, "1");
    AddNumbers(StartRow, 1, kStartRowChoices);

    Make(this, OkButton, "OkButton", this);
    OkButton->SetBounds(562, 494, kButtonWidth, kButtonHeight);
    OkButton->Caption = "OK";
    OkButton->OnClick = [this](TObject* sender) { OkButtonClick(sender); };
    Make(this, CancelButton, "CancelButton", this);
    CancelButton->SetBounds(674, 494, kButtonWidth, kButtonHeight);
    CancelButton->Caption = "Cancel";
    CancelButton->Cancel = true;
    CancelButton->OnClick = [this](TObject* sender) { CancelButtonClick(sender); };

    OnShow = [this](TObject* sender) { FormShow(sender); };
}
