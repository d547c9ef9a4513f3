// The design of "Add Tool": the title row, the program row with its browse
// button, OK and Cancel under them, and the program's open dialog.
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "station/shell/AddTool.h"
#include "station/common/PlaceControl.h"

namespace {

constexpr int kMargin = 8;
constexpr int kClientWidth = 360;
constexpr int kClientHeight = 112;
constexpr int kLabelWidth = 56;
constexpr int kFieldLeft = kMargin + kLabelWidth;
constexpr int kRowHeight = 21;
constexpr int kTitleTop = 10;
constexpr int kProgramTop = 40;
constexpr int kBrowseWidth = 25;
// What the row leaves after the label, the browse button, a gap of 4 and the right margin: 360 -
// 64 - 8 - 25 - 4 = 259.
constexpr int kFieldWidth = kClientWidth - kFieldLeft - kMargin - kBrowseWidth - 4;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Measured up from the bottom edge: 112 - 25 - 8 = 79.
constexpr int kButtonTop = kClientHeight - kButtonHeight - kMargin;
// Programs of the system's own kind first; programs of this system carry no extension.
constexpr char kProgramFilter[] = "Program|*.EXE;*.COM;*.BAT;*.PIF|All|*";

}  // namespace

// Runs once, from the constructor, and fills the control pointers that the handlers use without a
// null check.
void TAddTool::BuildLayout() {
    Name = "AddTool";
    Caption = "Add Tool";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = kClientWidth;
    ClientHeight = kClientHeight;

    // The label is 13 high beside a field of 21, so it starts 3 lower to sit near the middle of
    // the row.
    Label1 = Place<TLabel>(this, this, "Label1", kMargin, kTitleTop + 3, kLabelWidth, 13);
    Label1->Caption = "Title";
    TitleEdit1 = Place<TEdit>(this, this, "TitleEdit1", kFieldLeft, kTitleTop, kFieldWidth, kRowHeight);
    Label2 = Place<TLabel>(this, this, "Label2", kMargin, kProgramTop + 3, kLabelWidth, 13);
    Label2->Caption = "Program";
    ProgramEdit1 = Place<TEdit>(this, this, "ProgramEdit1", kFieldLeft, kProgramTop, kFieldWidth, kRowHeight);
    // Begins 4 past the field, at 64 + 259 + 4 = 327, and ends at 352, the right margin. It is 4
    // taller than the field and starts 2 higher, so both share one centre line.
    BitBtn2 = Place<TBitBtn>(this, this, "BitBtn2", kFieldLeft + kFieldWidth + 4, kProgramTop - 2, kBrowseWidth,
                             kRowHeight + 4);
    BitBtn2->Caption = "...";
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };

    // OK and Cancel lie 4 to either side of the middle, 180: OK spans 101 to 176, Cancel 184 to
    // 259.
    OKBtn = Place<TButton>(this, this, "OKBtn", kClientWidth / 2 - 4 - kButtonWidth, kButtonTop, kButtonWidth,
                           kButtonHeight);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    // OK carries no ModalResult of its own; OKBtnClick sets the form's after its checks, so a
    // refused entry does not close the dialog.
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };
    CancelBtn = Place<TButton>(this, this, "CancelBtn", kClientWidth / 2 + 4, kButtonTop, kButtonWidth,
                               kButtonHeight);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    // Cancel closes through its ModalResult alone, with no handler, so Tag keeps the value
    // FormShow gave it.
    CancelBtn->ModalResult = mrCancel;

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Name = "OpenDialog1";
    OpenDialog1->Filter = kProgramFilter;

    OnShow = [this](TObject* s) { FormShow(s); };
}
