// The compile dialog's design.
#include "station/repair/CompileForm.h"

#include "platform/forms/BasicControls.h"
#include "station/repair/CompileDialogControls.h"

void TCompileForm::BuildLayout() {
    Name = "CompileForm";
    Caption = "Compile...";
    BorderStyle = bsToolWindow;
    Position = poScreenCenter;
    SetBounds(0, 0, 320, 130);

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->SetBounds(12, 16, 290, 16);
    Label1->Font->Color = clPurple;

    // A left of 122 centres the 75 wide button in the 320 wide form: (320 - 75) / 2 is 122.
    OKBtn = NewOkButton(this, 122, 48);
    ProgressBar1 = NewCompileProgressBar(this);

    // Activation starts the compile; no click is needed.
    OnActivate = [this](TObject* s) { FormActivate(s); };
}
