// The design of "Board Copy": the X-Shift and Y-Shift rows behind their zero
// buttons, the net shift and the quantity, the four mode boxes with the
// angle, OK (the default button) and Cancel.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/MaskEdit.h"
#include "platform/system/text/StringList.h"
#include "station/common/PlaceControl.h"
#include "station/view/MultiBoard.h"

namespace {

// Builds the controls of a fixed-size modal dialog in code and ties their events to the form's
// methods. The constants fix a left column of rows and a right column of mode boxes, with the
// buttons below both. Small helpers place the repeated controls, and BuildLayout calls them, keeps
// the returned pointers in the form's members and attaches handlers that forward to the form.
constexpr int kMargin = 8;
constexpr int kRowHeight = 21;
constexpr int kZeroButtonWidth = 52;
// Fields start at 8 + 52 + 6 = 66, and the coordinate groups end at 146, well left of the mode
// column at 218.
constexpr int kFieldLeft = kMargin + kZeroButtonWidth + 6;
constexpr int kFieldRight = kFieldLeft + 80;
constexpr int kRowTop[4] = {12, 40, 72, 100};
constexpr int kNetFieldWidth = 70;
constexpr int kQtyFieldWidth = 34;
constexpr int kModeLeft = 218;
constexpr int kModeWidth = 80;
constexpr int kModeTop[4] = {10, 32, 54, 76};
constexpr int kDegreeTop = 100;
// The angle field spans 264 to 312, which leaves 10 of the 322 client width free at its right.
constexpr int kDegreeFieldLeft = kModeLeft + 46;
constexpr int kDegreeFieldWidth = 48;
constexpr int kButtonTop = 136;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kClientWidth = 322;

TSpeedButton* RowZeroButton(TMultiBoard* form, const char* name, const char* caption, int top) {
    // One pixel above the row and two taller, so the button overhangs its field equally: row top
    // 12 gives 11 to 34 around 12 to 33.
    return NewZeroButton(form, form, name, caption, kMargin, top - 1, kZeroButtonWidth, kRowHeight + 2);
}

TLabel* NewRowLabel(TMultiBoard* form, const char* name, const char* caption, int top) {
    auto* label = Place<TLabel>(form, form, name, kMargin, top + 3, kZeroButtonWidth, 16);
    label->Caption = caption;
    return label;
}

TCheckBox* NewModeBox(TMultiBoard* form, const char* name, const char* caption, int top) {
    auto* box = Place<TCheckBox>(form, form, name, kModeLeft, top, kModeWidth, 17);
    box->Caption = caption;
    return box;
}

}  // namespace

// Meant for one call per form, since another would create a second set of controls and overwrite
// the pointers. The lambdas hold the bare form pointer, so they are valid only while the form
// lives.
void TMultiBoard::BuildLayout() {
    Name = "MultiBoard";
    Caption = "Board Copy";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = kClientWidth;
    // 136 + 25 + 8 = 169, so the margin below the buttons follows any change to their place or
    // height.
    ClientHeight = kButtonTop + kButtonHeight + kMargin;

    SpeedButton1 = RowZeroButton(this, "SpeedButton1", "X-Shift", kRowTop[0]);
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    groupX_ = NewCoordinateGroup(this, this, {"MaskEdit2", "MaskEdit6", "CheckBox1"}, kFieldLeft, kFieldRight,
                                 kRowTop[0]);
    SpeedButton2 = RowZeroButton(this, "SpeedButton2", "Y-Shift", kRowTop[1]);
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    groupY_ = NewCoordinateGroup(this, this, {"MaskEdit3", "MaskEdit7", "CheckBox2"}, kFieldLeft, kFieldRight,
                                 kRowTop[1]);
    // The group owns the layout of its three controls; these members are second pointers to the
    // same objects.
    MaskEdit2 = groupX_.IntegerField;
    MaskEdit6 = groupX_.FractionField;
    CheckBox1 = groupX_.SignBox;
    MaskEdit3 = groupY_.IntegerField;
    MaskEdit7 = groupY_.FractionField;
    CheckBox2 = groupY_.SignBox;

    NetShiftLabel = NewRowLabel(this, "NetShiftLabel", "Net-Shift", kRowTop[2]);
    Net1 = Place<TMaskEdit>(this, this, "Net1", kFieldLeft, kRowTop[2], kNetFieldWidth, kRowHeight);
    // Up to eight digits, none of them required, with a space shown in each unfilled place.
    Net1->EditMask = "99999999;1; ";
    QtyLabel = NewRowLabel(this, "QtyLabel", "Qty", kRowTop[3]);
    Qty1 = Place<TMaskEdit>(this, this, "Qty1", kFieldLeft, kRowTop[3], kQtyFieldWidth, kRowHeight);
    Qty1->EditMask = "999;1; ";

    Copy1 = NewModeBox(this, "Copy1", "Copy", kModeTop[0]);
    // Checked before the handler is attached, so this starting state does not run Copy1Click.
    Copy1->Checked = true;
    Copy1->OnClick = [this](TObject* s) { Copy1Click(s); };
    Mirror1 = NewModeBox(this, "Mirror1", "Reverse", kModeTop[1]);
    Mirror1->OnClick = [this](TObject* s) { Mirror1Click(s); };
    Rotate1 = NewModeBox(this, "Rotate1", "Rotate", kModeTop[2]);
    Rotate1->OnClick = [this](TObject* s) { Rotate1Click(s); };
    Shift1 = NewModeBox(this, "Shift1", "Shift", kModeTop[3]);
    Shift1->OnClick = [this](TObject* s) { Shift1Click(s); };

    DegreeLabel = Place<TLabel>(this, this, "DegreeLabel", kModeLeft, kDegreeTop + 3, 44, 16);
    DegreeLabel->Caption = "Degree:";
    Degree1 = Place<TComboBox>(this, this, "Degree1", kDegreeFieldLeft, kDegreeTop, kDegreeFieldWidth, kRowHeight);
    for (const char* degrees : {"90", "180", "270"}) Degree1->Items->Add(degrees);
    Degree1->Text = "180";
    Degree1->OnExit = [this](TObject* s) { Degree1Exit(s); };

    // Both buttons stand 8 from the middle: OK covers 78 to 153 and Cancel starts at 169.
    OKBtn = Place<TButton>(this, this, "OKBtn", kClientWidth / 2 - 8 - kButtonWidth, kButtonTop, kButtonWidth,
                           kButtonHeight);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    // OK gets no ModalResult here, so the click alone does not close the dialog; that is left to
    // OKBtnClick.
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };
    CancelBtn = Place<TButton>(this, this, "CancelBtn", kClientWidth / 2 + 8, kButtonTop, kButtonWidth,
                               kButtonHeight);
    CancelBtn->Caption = "Cancel";
    // Escape presses this button, and its ModalResult ends the modal dialog without a handler.
    CancelBtn->Cancel = true;
    CancelBtn->ModalResult = mrCancel;

    OnShow = [this](TObject* s) { FormShow(s); };
}
