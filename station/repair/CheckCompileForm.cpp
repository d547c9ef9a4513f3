#include "station/repair/CheckCompileForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Memo.h"
#include "platform/forms/ProgressBar.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"

TCheckCompileForm* CheckCompileForm = nullptr;

TCheckCompileForm::TCheckCompileForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

TCheckCompileForm::~TCheckCompileForm() {
    if (CheckCompileForm == this) CheckCompileForm = nullptr;
}

void TCheckCompileForm::FormShow(TObject*) {
    OKBtn->Visible = false;
    ProgressBar1->Visible = false;
    Memo1->Clear();
}

void TCheckCompileForm::FormActivate(TObject*) {
    if (auto* board = Form1 ? dynamic_cast<TForm2*>(Form1->ActiveMDIChild.get()) : nullptr) board->CheckCompile(1);
}
