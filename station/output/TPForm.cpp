#include "station/output/TPForm.h"

TTPForm* TPForm = nullptr;

TTPForm::TTPForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

TTPForm::~TTPForm() {
    if (TPForm == this) TPForm = nullptr;
}

void TTPForm::BuildLayout() {
    Name = "TPForm";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
}
