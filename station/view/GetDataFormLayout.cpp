// The design of "Get  Data  Input". GetDataInput places the first row and
// sizes everything to its texts; rows 2 and 3 keep the tops given here.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Choices.h"
#include "station/common/PlaceControl.h"
#include "station/view/GetDataForm.h"

namespace {

// Also the margin at the right and the bottom of the design.
constexpr int kLabelLeft = 8;
constexpr int kLabelWidth = 60;
constexpr int kDataFieldLeft = 72;
constexpr int kDataFieldWidth = 150;
constexpr int kDataRowHeight = 21;
// Label and field tops of rows 1 to 3, and of the hidden combo box row.
constexpr int kLabelTop[4] = {16, 49, 82, 115};
// Each field starts 3 pixels above its label, and the rows are 33 apart.
constexpr int kDataFieldTop[4] = {13, 46, 79, 112};
constexpr int kDataButtonTop = 150;
constexpr int kDataButtonWidth = 75;
constexpr int kDataButtonHeight = 25;

// The control's name doubles as its first caption; GetDataInput replaces it on the three data
// rows.
TLabel* NewLabel(TGetDataForm* form, const char* name, int row) {
    auto* label = Place<TLabel>(form, form, name, kLabelLeft, kLabelTop[row], kLabelWidth, kDataRowHeight);
    label->Caption = name;
    return label;
}

TEdit* NewField(TGetDataForm* form, const char* name, int row) {
    return Place<TEdit>(form, form, name, kDataFieldLeft, kDataFieldTop[row], kDataFieldWidth, kDataRowHeight);
}

}  // namespace

// Runs from the constructor, so GetDataInput finds the controls in place when it fills and sizes
// the form.
void TGetDataForm::BuildLayout() {
    Name = "GetDataForm";
    Caption = "Get  Data  Input";
    BorderStyle = bsSingle;
    BorderIcons = TBorderIcons{biSystemMenu};
    FormStyle = fsStayOnTop;
    Position = poScreenCenter;
    // The form sees keys before the focused control does, so Escape cancels from any field.
    KeyPreview = true;
    // 72 + 150 + 8 gives 230 across, and 150 + 25 + 8 gives 183 down.
    ClientWidth = kDataFieldLeft + kDataFieldWidth + kLabelLeft;
    ClientHeight = kDataButtonTop + kDataButtonHeight + kLabelLeft;

    Label1 = NewLabel(this, "Label1", 0);
    Edit1 = NewField(this, "Edit1", 0);
    // Only the first field listens for Enter, since Enter confirms only when there is a single
    // row.
    Edit1->OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) { Edit1KeyDown(s, key, shift); };
    Label2 = NewLabel(this, "Label2", 1);
    Edit2 = NewField(this, "Edit2", 1);
    Label3 = NewLabel(this, "Label3", 2);
    Edit3 = NewField(this, "Edit3", 2);
    Label4 = NewLabel(this, "Label4", 3);
    ComboBox1 =
        Place<TComboBox>(this, this, "ComboBox1", kDataFieldLeft, kDataFieldTop[3], kDataFieldWidth, kDataRowHeight);

    Button1 =
        Place<TButton>(this, this, "Button1", kDataFieldLeft, kDataButtonTop, kDataButtonWidth, kDataButtonHeight);
    Button1->Caption = "OK";
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    // Merely giving this button the focus confirms the dialog. GetDataInput therefore has to start
    // the focus in Edit1 and keep the button out of the Tab key's round.
    Button1->OnEnter = [this](TObject* s) { Button1Click(s); };
    Button2 = Place<TButton>(this, this, "Button2", kDataFieldLeft + kDataButtonWidth + 8, kDataButtonTop,
                             kDataButtonWidth, kDataButtonHeight);
    // FormShow replaces both button captions with the texts of the message table.
    Button2->Caption = "Cancel";
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    OnKeyPress = [this](TObject* s, char& key) { FormKeyPress(s, key); };
}
