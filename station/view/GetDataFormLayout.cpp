// The design of "Get  Data  Input". GetDataInput places the first row and
// sizes everything to its texts; rows 2 and 3 keep the tops given here.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Choices.h"
#include "station/common/PlaceControl.h"
#include "station/view/GetDataForm.h"

namespace {

constexpr int kLabelLeft = 8;
constexpr int kLabelWidth = 60;
constexpr int kFieldLeft = 72;
constexpr int kFieldWidth = 150;
constexpr int kRowHeight = 21;
// Label and field tops of rows 1 to 3, and of the hidden combo box row.
constexpr int kLabelTop[4] = {16, 49, 82, 115};
constexpr int kFieldTop[4] = {13, 46, 79, 112};
constexpr int kButtonTop = 150;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

TLabel* NewLabel(TGetDataForm* form, const char* name, int row) {
    auto* label = Place<TLabel>(form, form, name, kLabelLeft, kLabelTop[row], kLabelWidth, kRowHeight);
    label->Caption = name;
    return label;
}

TEdit* NewField(TGetDataForm* form, const char* name, int row) {
    return Place<TEdit>(form, form, name, kFieldLeft, kFieldTop[row], kFieldWidth, kRowHeight);
}

}  // namespace

void TGetDataForm::BuildLayout() {
    Name = "GetDataForm";
    Caption = "Get  Data  Input";
    BorderStyle = bsSingle;
    BorderIcons = TBorderIcons{biSystemMenu};
    FormStyle = fsStayOnTop;
    Position = poScreenCenter;
    KeyPreview = true;
    ClientWidth = kFieldLeft + kFieldWidth + kLabelLeft;
    ClientHeight = kButtonTop + kButtonHeight + kLabelLeft;

    Label1 = NewLabel(this, "Label1", 0);
    Edit1 = NewField(this, "Edit1", 0);
    Edit1->OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) { Edit1KeyDown(s, key, shift); };
    Label2 = NewLabel(this, "Label2", 1);
    Edit2 = NewField(this, "Edit2", 1);
    Label3 = NewLabel(this, "Label3", 2);
    Edit3 = NewField(this, "Edit3", 2);
    Label4 = NewLabel(this, "Label4", 3);
    ComboBox1 = Place<TComboBox>(this, this, "ComboBox1", kFieldLeft, kFieldTop[3], kFieldWidth, kRowHeight);

    Button1 = Place<TButton>(this, this, "Button1", kFieldLeft, kButtonTop, kButtonWidth, kButtonHeight);
    Button1->Caption = "OK";
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button1->OnEnter = [this](TObject* s) { Button1Click(s); };
    Button2 = Place<TButton>(this, this, "Button2", kFieldLeft + kButtonWidth + 8, kButtonTop, kButtonWidth,
                             kButtonHeight);
    Button2->Caption = "Cancel";
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    OnKeyPress = [this](TObject* s, char& key) { FormKeyPress(s, key); };
}
