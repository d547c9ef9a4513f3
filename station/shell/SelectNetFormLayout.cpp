// The net chooser's design, top to bottom: three labels, the candidate list
// and the default button.
#include "station/shell/SelectNetForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"

// Called by the constructor. The form sets no event handlers, so what it shows is fixed here until
// other code changes the public controls.
void TSelectNetForm::BuildLayout() {
    Name = "SelectNetForm";
    Caption = "Select Net";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    SetBounds(0, 0, 280, 250);

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->SetBounds(12, 10, 250, 16);
    // Sample text that sets out the form of the line, not a real point.
    Label1->Caption = "Point : X=1234.5  Y=1234.5";

    Label2 = new TLabel(this);
    Label2->Name = "Label2";
    Label2->SetBounds(12, 32, 250, 16);
    Label2->Caption = "Search 2 Point has different Net";

    Label3 = new TLabel(this);
    Label3->Name = "Label3";
    Label3->SetBounds(12, 54, 250, 16);
    Label3->Caption = "Please Select a correct Net ...";

    CheckListBox1 = new TCheckListBox(this);
    CheckListBox1->Name = "CheckListBox1";
    CheckListBox1->SetBounds(12, 78, 250, 100);
    // Sample entries too; code that fills the list must clear them first, or they stay above its
    // own.
    CheckListBox1->Items->Add("Side0 : Net= 1");
    CheckListBox1->Items->Add("Side1 : Net= 2");

    OKBtn = new TButton(this);
    OKBtn->Name = "OKBtn";
    OKBtn->SetBounds(100, 188, 75, 25);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    // Ends a modal show with mrOk, by click or Enter, whatever is ticked.
    OKBtn->ModalResult = mrOk;
}
