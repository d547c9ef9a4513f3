// The Key In window's design: the labels and the entry field that the other
// windows reach. The check and combo boxes come with the window's own Part.
#include "station/repair/KeyInForm.h"

#include "platform/forms/BasicControls.h"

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

    Label1->OnClick = [this](TObject* s) { Label1Click(s); };
}
