/*
 * Runs a compile when its dialog is activated and acts as the channel that the run reports to. The
 * constructor registers the dialog as ActiveCompileChannel, so CompileData can move the bar and
 * append to ResultText while FormActivate waits for it. APS comes before parts, the link follows
 * when both went through, and the collected report is shown last. The destructor withdraws the
 * pointers to the dialog.
 */
#include "station/repair/CompileForm.h"

#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/ProgressBar.h"
#include "station/document/Form2.h"
#include "station/repair/ReportBox.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/MessageRows.h"
#include "station/view/RenderOptions.h"

TCompileForm* CompileForm = nullptr;

TCompileForm::TCompileForm(TComponent* owner) : TForm(owner) {
    // The controls must exist before the channel is set, since its calls use ProgressBar1.
    BuildLayout();
    ActiveCompileChannel = this;
}

TCompileForm::~TCompileForm() {
    // A channel set later by another owner is left in place.
    if (ActiveCompileChannel == this) ActiveCompileChannel = nullptr;
    if (CompileForm == this) CompileForm = nullptr;
}

int TCompileForm::ProgressMaximum() const { return ProgressBar1->Max; }
void TCompileForm::StepProgress() { ProgressBar1->StepIt(); }
void TCompileForm::FillProgress() { ProgressBar1->Position = ProgressBar1->Max.get(); }

void TCompileForm::FormActivate(TObject*) {
    TForm2* board = ActiveBoardWindow();
    if (!board) return;
    OKBtn->Caption = MessageText(MessageRow::Ok);
    ResultText = "";
    OKBtn->Enabled = false;
    ProgressBar1->Position = 0;
    AnsiString outcome;

    // A set counts as compiled only when its run went through: one ended by
    // Esc, or without points, gets no mark and is not linked.
    const bool apsCompiled = ApsDataShownAndEnabled() && board->CompileData(PointSets::Aps) > 0;
    if (apsCompiled) outcome += " <APS OK> ";
    const bool partsCompiled = PartsDataShownAndEnabled() && board->CompileData(PointSets::Parts) > 0;
    if (apsCompiled && partsCompiled) {
        outcome += " <-> ";
        board->CompileApsParts(false);
    }
    if (partsCompiled) outcome += " <Parts OK> ";

    Label1->Caption = outcome;
    OKBtn->Enabled = true;
    if (!ResultText.IsEmpty()) ShowReportBox(Handle, ResultText, Caption);
}
