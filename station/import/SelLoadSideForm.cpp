/*
 * Constructing the form builds its controls through BuildLayout; destroying the registered
 * instance clears the global pointer.
 */
#include "station/import/SelLoadSideForm.h"

TSelLoadSideForm* SelLoadSideForm = nullptr;

TSelLoadSideForm::TSelLoadSideForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

TSelLoadSideForm::~TSelLoadSideForm() {
    if (SelLoadSideForm == this) SelLoadSideForm = nullptr;
}
