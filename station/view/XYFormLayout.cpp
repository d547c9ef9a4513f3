// The design of "Input": the X row and the Y row, each behind its zero
// button, the hidden field the decimal fields are aligned to, OK and Cancel.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MaskEdit.h"
#include "station/common/PlaceControl.h"
#include "station/view/XYForm.h"

namespace {

constexpr int kMargin = 8;
constexpr int kZeroButtonSize = 22;
// 8 + 22 + 6 = 36, and the fields end at 36 + 90 = 126.
constexpr int kFieldLeft = kMargin + kZeroButtonSize + 6;
constexpr int kQtyWidth = 90;
constexpr int kFieldRight = kFieldLeft + kQtyWidth;
constexpr int kRowTop[2] = {12, 42};
constexpr int kButtonTop = 80;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kClientWidth = 190;

// The button starts one pixel above its row. The form is passed twice, as owner and as parent.
TSpeedButton* RowZeroButton(TXYForm* form, const char* name, const char* caption, int top) {
    return NewZeroButton(form, form, name, caption, kMargin, top - 1, kZeroButtonSize, kZeroButtonSize);
}

}  // namespace

// Runs from the constructor, before the caller can set Unit, so whatever depends on the unit waits
// for FormShow.
void TXYForm::BuildLayout() {
    Name = "XYForm";
    Caption = "Input";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = kClientWidth;
    ClientHeight = kButtonTop + kButtonHeight + kMargin;

    SpeedButton1 = RowZeroButton(this, "SpeedButton1", "X", kRowTop[0]);
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    // The names go in the order integer field, decimal field, sign box.
    groupX_ = NewCoordinateGroup(this, this, {"MaskEdit2", "MaskEdit6", "CheckBox1"}, kFieldLeft, kFieldRight,
                                 kRowTop[0]);
    SpeedButton2 = RowZeroButton(this, "SpeedButton2", "Y", kRowTop[1]);
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    groupY_ = NewCoordinateGroup(this, this, {"MaskEdit3", "MaskEdit7", "CheckBox2"}, kFieldLeft, kFieldRight,
                                 kRowTop[1]);
    // The form's fields point to the same controls the groups hold, so they can be set only after
    // both groups exist. The zero buttons write through these pointers, TransferFields through the
    // groups.
    MaskEdit2 = groupX_.IntegerField;
    MaskEdit6 = groupX_.FractionField;
    CheckBox1 = groupX_.SignBox;
    MaskEdit3 = groupY_.IntegerField;
    MaskEdit7 = groupY_.FractionField;
    CheckBox2 = groupY_.SignBox;
    MaskEdit6->Color = clLime;
    MaskEdit7->Color = clLime;

    // FormShow takes the right edge from this control: 36 + 90 = 126, equal to kFieldRight. Moving
    // or resizing it moves the decimal fields, and without it FormShow would read through a null
    // pointer.
    Qty1 = Place<TEdit>(this, this, "Qty1", kFieldLeft, kRowTop[1] + 30, kQtyWidth, 21);
    Qty1->Visible = false;
    Qty1->Enabled = false;

    // OK spans 16 to 91 and Cancel 99 to 174, so the pair is centred in 190 with a gap of 8.
    OKBtn = Place<TButton>(this, this, "OKBtn", kClientWidth / 2 - 4 - kButtonWidth, kButtonTop, kButtonWidth,
                           kButtonHeight);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };
    CancelBtn = Place<TButton>(this, this, "CancelBtn", kClientWidth / 2 + 4, kButtonTop, kButtonWidth,
                               kButtonHeight);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    // Cancel needs no click handler: the result closes the dialog, Tag keeps its -1 and the fields
    // are not read.
    CancelBtn->ModalResult = mrCancel;

    OnShow = [this](TObject* s) { FormShow(s); };
}
