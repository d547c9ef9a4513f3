#include "station/view/AddApsPartForm.h"

#include "platform/forms/Checks.h"

TAddApsPartForm* AddApsPartForm = nullptr;

TAddApsPartForm::TAddApsPartForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

TAddApsPartForm::~TAddApsPartForm() {
    if (AddApsPartForm == this) AddApsPartForm = nullptr;
}

void TAddApsPartForm::BuildLayout() {
    Name = "AddApsPartForm";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    Caption = "Add Aps/Part Point";

    AddApsPointCkBox = new TCheckBox(this);
    AddApsPointCkBox->Name = "AddApsPointCkBox";
    AddApsPointCkBox->Parent = this;
    AddApsPointCkBox->Caption = "Add  Aps  Point";
    AddApsPointCkBox->SetBounds(8, 8, 120, 17);
    AddPartPointCkBox = new TCheckBox(this);
    AddPartPointCkBox->Name = "AddPartPointCkBox";
    AddPartPointCkBox->Parent = this;
    AddPartPointCkBox->Caption = "Add  Part  Point";
    AddPartPointCkBox->SetBounds(136, 8, 120, 17);
}
