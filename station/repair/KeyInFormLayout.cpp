// The Key In window's design: the labels, the entry field, and the check and
// combo boxes that the other windows read. It has no other controls yet.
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

    Label1->OnClick = [this](TObject* s) { Label1Click(s); };
}
