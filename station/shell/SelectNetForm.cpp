/*
 * Builds the form and, at its destruction, clears the global pointing to it.
 */
#include "station/shell/SelectNetForm.h"

TSelectNetForm* SelectNetForm = nullptr;

TSelectNetForm::TSelectNetForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

TSelectNetForm::~TSelectNetForm() {
    if (SelectNetForm == this) SelectNetForm = nullptr;
}
