#include "station/repair/CompileForm.h"

#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/ProgressBar.h"
#include "station/document/Form2.h"
#include "station/repair/CompileRows.h"
#include "station/repair/ReportBox.h"
#include "station/repair/ShownPointSets.h"
#include "station/shell/Form1.h"

TCompileForm* CompileForm = nullptr;

TCompileForm::TCompileForm(TComponent* owner) : TForm(owner) {
    BuildLayout();
    ActiveCompileChannel = this;
}

TCompileForm::~TCompileForm() {
    if (ActiveCompileChannel == this) ActiveCompileChannel = nullptr;
    if (CompileForm == this) CompileForm = nullptr;
}

int TCompileForm::ProgressMaximum() const { return ProgressBar1->Max; }
void TCompileForm::StepProgress() { ProgressBar1->StepIt(); }
void TCompileForm::FillProgress() { ProgressBar1->Position = ProgressBar1->Max.get(); }

void TCompileForm::FormActivate(TObject*) {
    auto* board = Form1 ? dynamic_cast<TForm2*>(Form1->ActiveMDIChild.get()) : nullptr;
    if (!board) return;
    OKBtn->Caption = MessageText(CompileRows::CompileDialogOk);
    ResultText = "";
    OKBtn->Enabled = false;
    ProgressBar1->Position = 0;
    AnsiString outcome;

    // A set counts as compiled only when its run went through: one ended by
    // Esc, or without points, gets no mark and is not linked.
    const ShownPointSets shown = ReadShownPointSets();
    const bool apsCompiled = shown.aps && board->CompileData(0) > 0;
    if (apsCompiled) outcome += " <APS OK> ";
    const bool partsCompiled = shown.parts && board->CompileData(1) > 0;
    if (apsCompiled && partsCompiled) {
        outcome += " <-> ";
        board->CompileApsParts(false);
    }
    if (partsCompiled) outcome += " <Parts OK> ";

    Label1->Caption = outcome;
    OKBtn->Enabled = true;
    if (!ResultText.IsEmpty()) ShowReportBox(Handle, ResultText, Caption);
}
