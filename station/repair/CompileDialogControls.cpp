/*
 * Creates the OK button and the progress bar with the given dialog as their owner, and returns
 * them for the caller to keep.
 */
#include "station/repair/CompileDialogControls.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/ProgressBar.h"

TButton* NewOkButton(TForm* dialog, int left, int top) {
    auto* ok = new TButton(dialog);
    ok->Name = "OKBtn";
    ok->SetBounds(left, top, 75, 25);
    ok->Caption = "OK";
    ok->Default = true;
    ok->ModalResult = mrOk;
    return ok;
}

TProgressBar* NewCompileProgressBar(TForm* dialog) {
    auto* bar = new TProgressBar(dialog);
    bar->Name = "ProgressBar1";
    bar->Align = alBottom;
    bar->Height = 16;
    bar->Min = 0;
    // A run divides its point count by this maximum: 90 points move the bar once every 3.
    bar->Max = 30;
    bar->Step = 1;
    return bar;
}
