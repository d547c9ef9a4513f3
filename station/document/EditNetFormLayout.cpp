// The design of the net dialog: the number row, the three boxes, the list
// heading, the list in its bevel, OK and Cancel under it.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/ListView.h"
#include "platform/forms/MaskEdit.h"
#include "station/common/PlaceControl.h"
#include "station/document/EditNetForm.h"

namespace {

constexpr int kMargin = 8;
constexpr int kClientWidth = 200;
constexpr int kClientHeight = 320;
constexpr int kFieldLeft = 48;
constexpr int kFieldWidth = 90;
constexpr int kRowHeight = 21;
constexpr int kNumberTop = 10;
// Boxes 17 high at a pitch of 20 leave 3 between them.
constexpr int kBoxTop[3] = {40, 60, 80};
constexpr int kHeadingTop = 106;
constexpr int kListTop = 124;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// 320 - 25 - 8 = 287, so the margin under the buttons equals the one at the sides.
constexpr int kButtonTop = kClientHeight - kButtonHeight - kMargin;

// Makes a box 200 - 2 * 8 = 184 wide and attaches no handler. The caller does that after storing
// the pointer, since the handlers reach the boxes through the form's members.
TCheckBox* NewBox(TEditNetForm* form, const char* name, const char* caption, int top) {
    auto* box = Place<TCheckBox>(form, form, name, kMargin, top, kClientWidth - 2 * kMargin, 17);
    box->Caption = caption;
    return box;
}

}  // namespace

void TEditNetForm::BuildLayout() {
    Name = "EditNetForm";
    Caption = "Input";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = kClientWidth;
    ClientHeight = kClientHeight;

    Label1 = Place<TLabel>(this, this, "Label1", kMargin, kNumberTop + 3, kFieldLeft - kMargin, 13);
    Label1->Caption = "Chnb";
    MaskEdit1 = Place<TMaskEdit>(this, this, "MaskEdit1", kFieldLeft, kNumberTop, kFieldWidth, kRowHeight);
    // Up to eight optional digits, with blanks for unfilled places. TextToInt drops the blanks,
    // and 99999999 fits an int with either sign.
    MaskEdit1->EditMask = "99999999;1; ";

    CloseNet1 = NewBox(this, "CloseNet1", "Disable", kBoxTop[0]);
    // Set before OnClick is attached, so CloseNet1Clik cannot run while EnableAll1 is still null.
    CloseNet1->Checked = true;
    CloseNet1->OnClick = [this](TObject* s) { CloseNet1Clik(s); };
    Delete1 = NewBox(this, "Delete1", "Delete", kBoxTop[1]);
    Delete1->OnClick = [this](TObject* s) { Delete1Click(s); };
    EnableAll1 = NewBox(this, "EnableAll1", "Enable All", kBoxTop[2]);
    // Matches the checked CloseNet1 above; CloseNet1Clik keeps the two in step from then on.
    EnableAll1->Enabled = false;
    EnableAll1->OnClick = [this](TObject* s) { EnableAll1Click(s); };

    Label2 = Place<TLabel>(this, this, "Label2", kMargin, kHeadingTop, kClientWidth - 2 * kMargin, 13);
    Label2->Caption = "Disable Net";
    // 287 - 8 - 124 = 155 for the design; FormShow sets the height again.
    const int listHeight = kButtonTop - kMargin - kListTop;
    // Reaches 2 beyond the list on each side, so its lowered edge frames the list.
    Bevel1 = Place<TPanel>(this, this, "Bevel1", kMargin - 2, kListTop - 2, kClientWidth - 2 * kMargin + 4,
                           listHeight + 4);
    Bevel1->BevelOuter = bvLowered;
    Bevel1->Caption = "";
    ListView1 = Place<TListView>(this, this, "ListView1", kMargin, kListTop, kClientWidth - 2 * kMargin,
                                 listHeight);
    ListView1->ViewStyle = vsSmallIcon;
    // Sorted as text, not by value: "10" comes before "9".
    ListView1->SortType = stText;
    ListView1->RowSelect = true;
    // A double click copies the caption into the number field, so captions must stay as AddNets
    // wrote them.
    ListView1->ReadOnly = true;
    ListView1->OnDblClick = [this](TObject* s) { ListView1DblClick(s); };

    // Left edge 100 - 4 - 75 = 21; Cancel starts at 104, which leaves 8 between the buttons.
    OKBtn = Place<TButton>(this, this, "OKBtn", kClientWidth / 2 - 4 - kButtonWidth, kButtonTop, kButtonWidth,
                           kButtonHeight);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    // No ModalResult on this button: the handler must store the number before it ends the dialog.
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };
    CancelBtn = Place<TButton>(this, this, "CancelBtn", kClientWidth / 2 + 4, kButtonTop, kButtonWidth,
                               kButtonHeight);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    // Ends the dialog without a handler, so NetNumber keeps the 0 from FormShow.
    CancelBtn->ModalResult = mrCancel;

    // FormShow uses the controls made above, so it is attached after them.
    OnShow = [this](TObject* s) { FormShow(s); };
}
