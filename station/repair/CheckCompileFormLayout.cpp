// The check compile dialog's design.
#include "station/repair/CheckCompileForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Memo.h"
#include "station/repair/CompileDialogControls.h"

// Runs from the constructor, since FormShow and the check use these controls without a null test.
void TCheckCompileForm::BuildLayout() {
    Name = "CheckCompileForm";
    Caption = "Check Compile...";
    BorderStyle = bsToolWindow;
    Position = poScreenCenter;
    SetBounds(0, 0, 300, 318);

    Memo1 = new TMemo(this);
    Memo1->Name = "Memo1";
    Memo1->SetBounds(8, 8, 276, 240);
    Memo1->ScrollBars = ssBoth;
    // Unwrapped, each finding keeps to one row and long ones are reached by the horizontal scroll
    // bar.
    Memo1->WordWrap = false;

    OKBtn = NewOkButton(this, 112, 256);
    ProgressBar1 = NewCompileProgressBar(this);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}
