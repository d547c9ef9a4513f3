// The compile dialog's design.
#include "station/repair/CompileForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/ProgressBar.h"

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

    OKBtn = new TButton(this);
    OKBtn->Name = "OKBtn";
    OKBtn->SetBounds(122, 48, 75, 25);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    OKBtn->ModalResult = mrOk;

    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->Name = "ProgressBar1";
    ProgressBar1->Align = alBottom;
    ProgressBar1->Height = 16;
    ProgressBar1->Min = 0;
    ProgressBar1->Max = 30;
    ProgressBar1->Step = 1;

    OnActivate = [this](TObject* s) { FormActivate(s); };
}
