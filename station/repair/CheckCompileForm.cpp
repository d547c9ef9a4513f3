#include "station/repair/CheckCompileForm.h"

TCheckCompileForm* CheckCompileForm = nullptr;

TCheckCompileForm::TCheckCompileForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

TCheckCompileForm::~TCheckCompileForm() {
    if (CheckCompileForm == this) CheckCompileForm = nullptr;
}

void TCheckCompileForm::BuildLayout() {
    Name = "CheckCompileForm";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
}
