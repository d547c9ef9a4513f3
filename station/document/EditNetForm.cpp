/*
 * Runs the net dialog and hands its answer back through NetNumber. FormShow moves the caller's
 * number into the field and clears the member, and OKBtnClick stores the result, whose sign
 * carries the Disable/Enable choice. The box handlers keep the options consistent, and a double
 * click in the list fills the number field.
 */
#include "station/document/EditNetForm.h"

#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/ListView.h"
#include "platform/forms/MaskEdit.h"
#include "platform/system/text/SysText.h"
#include "station/common/MessageRows.h"
#include "station/common/ValueText.h"

#include <cstdlib>
#include <limits>

namespace {

// Room kept under the list for the buttons.
constexpr int kListBottomMargin = 40;

}  // namespace

TEditNetForm::TEditNetForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TEditNetForm::AddNets(const std::vector<int>& nets) {
    for (const int net : nets) {
        // The lowest int has no magnitude of its own to list.
        if (net == std::numeric_limits<int>::min()) continue;
        ListView1->Items->Add()->Caption = IntToStr(std::abs(net));
    }
}

void TEditNetForm::FormShow(TObject*) {
    OKBtn->Caption = MessageText(MessageRow::DialogOk);
    CancelBtn->Caption = MessageText(MessageRow::DialogCancel);
    MaskEdit1->Text = IntToStr(NetNumber);
    MaskEdit1->SetFocus();
    // Cleared only after the field has taken the number; Cancel leaves this 0 as the answer.
    NetNumber = 0;
    // Measured again here because the command may have changed the layout. At the default height
    // this is 320 - 124 - 40 = 156.
    const int listHeight = ClientHeight - ListView1->Top - kListBottomMargin;
    ListView1->Height = listHeight;
    Bevel1->Height = ClientHeight - Bevel1->Top - kListBottomMargin;
    if (!ListView1->Enabled) ListView1->Color = clGray;
}

void TEditNetForm::OKBtnClick(TObject*) {
    NetNumber = TextToInt(MaskEdit1->Text);
    // 12 comes back as 12 with the box checked and as -12 without it.
    if (!CloseNet1->Checked) NetNumber = -NetNumber;
    ModalResult = mrOk;
}

void TEditNetForm::CloseNet1Clik(TObject*) {
    const bool disabling = CloseNet1->Checked;
    CloseNet1->Caption = disabling ? "Disable" : "Enable";
    EnableAll1->Enabled = !disabling;
}

// Acts only when its own box is checked, so the two handlers cannot keep triggering each other.
void TEditNetForm::Delete1Click(TObject*) {
    if (Delete1->Checked) EnableAll1->Checked = false;
}

void TEditNetForm::EnableAll1Click(TObject*) {
    if (EnableAll1->Checked) Delete1->Checked = false;
}

void TEditNetForm::ListView1DblClick(TObject*) {
    TListItem* item = ListView1->Selected;
    if (!item) return;
    MaskEdit1->Text = item->Caption.get();
    // OK will now return the picked net negated.
    CloseNet1->Checked = false;
}
