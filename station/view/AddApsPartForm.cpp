#include "station/view/AddApsPartForm.h"

TAddApsPartForm* AddApsPartForm = nullptr;

TAddApsPartForm::TAddApsPartForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

TAddApsPartForm::~TAddApsPartForm() {
    if (AddApsPartForm == this) AddApsPartForm = nullptr;
}

void TAddApsPartForm::BuildLayout() {
    Name = "AddApsPartForm";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
}
