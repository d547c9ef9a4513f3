// The two check compile commands of the board window.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Memo.h"
#include "platform/forms/Menus.h"
#include "platform/forms/ProgressBar.h"
#include "station/common/MessageRows.h"
#include "station/common/RenderOptions.h"
#include "station/document/Form2.h"
#include "station/repair/CheckCompileForm.h"
#include "station/repair/ReportBox.h"

namespace {

// Eight characters and seven blanks, as the station's box shows it.
constexpr char CheckOkBox[] = "Ckeck OK       ";
constexpr char CheckOkLine[] = "Ckeck OK";

}  // namespace

void TForm2::CheckCompile_PartialDataClick(TObject*) { CheckCompile(0); }

void TForm2::CheckCompile_FullDataClick(TObject*) {
    if (!CheckCompileForm) return;
    CheckCompileForm->ProgressBar1->Position = 0;
    CheckCompileForm->Caption = CheckCompile_FullData->Caption;
    CheckCompileForm->OKBtn->Caption = MessageText(MessageRow::DialogOk);
    CheckCompileForm->ShowModal();
}

void TForm2::CheckCompile(int full) {
    // The box is captioned as the command's menu item.
    const AnsiString caption = (full ? CheckCompile_FullData : CheckCompile_PartialData)->Caption;
    TCheckCompileForm* dialog = full ? CheckCompileForm : nullptr;
    if (dialog) {
        dialog->OKBtn->Visible = false;
        dialog->ProgressBar1->Visible = true;
    }
    CheckCompileText = "";
    if (ApsDataShownAndEnabled()) CheckCompileData(ApsCount, ApsPoints, full, PointSets::Aps);
    if (PartsDataShownAndEnabled()) CheckCompileData(PartsCount, PartsPoints, full, PointSets::Parts);

    // The box belongs to the dialog while the dialog is up.
    const HWND owner = dialog ? dialog->Handle.get() : Handle.get();
    if (!CheckCompileText.IsEmpty()) ShowReportBox(owner, CheckCompileText, caption);
    else if (!full) MessageBox(owner, CheckOkBox, caption.c_str(), MB_OK | MB_ICONWARNING);
    else if (dialog) dialog->Memo1->Lines->Add(CheckOkLine);
    if (dialog) {
        dialog->OKBtn->Visible = true;
        dialog->ProgressBar1->Visible = false;
    }
}
