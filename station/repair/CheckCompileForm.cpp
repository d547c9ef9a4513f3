/*
 * Resets the check dialog when it is shown and runs the full check on the active board window when
 * it is activated, so the memo is cleared before results arrive.
 */
#include "station/repair/CheckCompileForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Memo.h"
#include "platform/forms/ProgressBar.h"
#include "station/document/Form2.h"
#include "station/common/ActiveBoardWindow.h"

TCheckCompileForm* CheckCompileForm = nullptr;

TCheckCompileForm::TCheckCompileForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

TCheckCompileForm::~TCheckCompileForm() {
    // Destroying another instance leaves the shared pointer alone.
    if (CheckCompileForm == this) CheckCompileForm = nullptr;
}

void TCheckCompileForm::FormShow(TObject*) {
    OKBtn->Visible = false;
    ProgressBar1->Visible = false;
    Memo1->Clear();
}

void TCheckCompileForm::FormActivate(TObject*) {
    if (TForm2* board = ActiveBoardWindow()) board->CheckCompile(1);
}
