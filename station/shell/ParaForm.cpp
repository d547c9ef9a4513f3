#include "station/shell/ParaForm.h"

TParaForm* ParaForm = nullptr;

TParaForm::TParaForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

TParaForm::~TParaForm() {
    if (ParaForm == this) ParaForm = nullptr;
}
