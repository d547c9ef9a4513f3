// The Key In window's design: the labels, the entry field, the check and
// combo boxes that the other windows reach, and the buttons that close it
// (Enter is OK, Esc is Cancel).
#include "station/repair/KeyInForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"

void TKeyInForm::BuildLayout() {
    Name = "KeyInForm";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    SetBounds(0, 0, 420, 160);

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->SetBounds(8, 8, 200, 16);
    Label1->ShowHint = true;

    Label2 = new TLabel(this);
    Label2->Name = "Label2";
    Label2->SetBounds(220, 8, 60, 16);

    Edit1 = new TEdit(this);
    Edit1->Name = "Edit1";
    Edit1->SetBounds(8, 32, 400, 21);

    // OK runs the entry at once while checked, else only collects it.
    CheckBox1 = new TCheckBox(this);
    CheckBox1->Name = "CheckBox1";
    CheckBox1->SetBounds(288, 64, 100, 17);
    CheckBox1->Caption = "Real Time";
    CheckBox1->Checked = true;

    // The key-in list empties each time the window is shown while checked.
    CheckBox2 = new TCheckBox(this);
    CheckBox2->Name = "CheckBox2";
    CheckBox2->SetBounds(288, 92, 100, 17);
    CheckBox2->Caption = "Auto Clear";
    CheckBox2->Hint = "Auto Clear Buffer";
    CheckBox2->ShowHint = true;

    // Lets a typed letter in the board view open this window.
    CheckBox3 = new TCheckBox(this);
    CheckBox3->Name = "CheckBox3";
    CheckBox3->SetBounds(8, 64, 120, 17);

    // The overview follows the net under the cursor while checked.
    CheckBox4 = new TCheckBox(this);
    CheckBox4->Name = "CheckBox4";
    CheckBox4->SetBounds(136, 64, 60, 17);
    CheckBox4->Caption = "Net";
    CheckBox4->Hint = "Zoom In Net";
    CheckBox4->ShowHint = true;

    // In mode 3 a located part is framed in the view while checked.
    PartsIdCkBox = new TCheckBox(this);
    PartsIdCkBox->Name = "PartsIdCkBox";
    PartsIdCkBox->SetBounds(200, 64, 80, 17);
    PartsIdCkBox->Caption = "Parts ID";
    PartsIdCkBox->Hint = "Zoom In Parts ID";
    PartsIdCkBox->ShowHint = true;

    // Numbers typed in thousandths; never shown, only its stored state sets it.
    Div1000 = new TCheckBox(this);
    Div1000->Name = "Div1000";
    Div1000->SetBounds(192, 92, 60, 17);
    Div1000->Caption = "/1000";
    Div1000->Visible = false;

    // The factor of modes 1, 2, 4 and 6: multiplied or divided by the combo's value.
    MultiplicatorCkBox = new TCheckBox(this);
    MultiplicatorCkBox->Name = "MultiplicatorCkBox";
    MultiplicatorCkBox->SetBounds(8, 92, 40, 17);
    MultiplicatorCkBox->Caption = "* ";

    DivisorCkBox = new TCheckBox(this);
    DivisorCkBox->Name = "DivisorCkBox";
    DivisorCkBox->SetBounds(56, 92, 40, 17);
    DivisorCkBox->Caption = "/ ";

    NumericalComboBox = new TComboBox(this);
    NumericalComboBox->Name = "NumericalComboBox";
    NumericalComboBox->SetBounds(104, 90, 80, 21);

    OKBtn = new TButton(this);
    OKBtn->Name = "OKBtn";
    OKBtn->SetBounds(248, 124, 75, 25);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

    CancelBtn = new TButton(this);
    CancelBtn->Name = "CancelBtn";
    CancelBtn->SetBounds(333, 124, 75, 25);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    CancelBtn->ModalResult = mrCancel;

    Label1->OnClick = [this](TObject* s) { Label1Click(s); };
}
