#include "station/view/PointForm.h"

TPointForm* PointForm = nullptr;

TPointForm::TPointForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

TPointForm::~TPointForm() {
    if (PointForm == this) PointForm = nullptr;
}

void TPointForm::BuildLayout() {
    Name = "PointForm";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
}
