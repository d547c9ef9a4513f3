// The check compile dialog's design.
#include "station/repair/CheckCompileForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Memo.h"
#include "platform/forms/ProgressBar.h"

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
    Memo1->WordWrap = false;

    OKBtn = new TButton(this);
    OKBtn->Name = "OKBtn";
    OKBtn->SetBounds(112, 256, 75, 25);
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

    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}
