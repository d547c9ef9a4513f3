/*
 * Runs a modal dialog that collects a title and a program path. Showing it resets Tag, browsing
 * fills the program field, and OK closes it only once both fields hold text, so a caller can read
 * the outcome from Tag.
 */
#include "station/shell/AddTool.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"

namespace {

constexpr int kOpen = -1;
constexpr int kConfirmed = 1;

}  // namespace

TAddTool::TAddTool(TComponent* owner) : TForm(owner) { BuildLayout(); }

// Resetting here, not in the constructor, keeps a 1 from an earlier showing from passing for a new
// confirmation.
void TAddTool::FormShow(TObject*) {
    Tag = kOpen;
    ActiveControl = TitleEdit1;
}

void TAddTool::BitBtn2Click(TObject*) {
    OpenDialog1->Title = Label2->Caption;
    OpenDialog1->FileName = "";
    if (!OpenDialog1->Execute()) return;
    ProgramEdit1->Text = OpenDialog1->FileName;
    ProgramEdit1->Hint = OpenDialog1->FileName;
}

// The title is checked first, so two empty fields report only the title. A refusal returns before
// ModalResult is set, which leaves the dialog open.
void TAddTool::OKBtnClick(TObject*) {
    const char* refusal = nullptr;
    if (TitleEdit1->Text.get().IsEmpty()) refusal = "Please Input Title...";
    else if (ProgramEdit1->Text.get().IsEmpty()) refusal = "Please Input Porgram...";
    if (refusal) {
        MessageBox(Handle, refusal, ErrorCaption.c_str(), MB_OK | MB_ICONERROR);
        return;
    }
    Tag = kConfirmed;
    ModalResult = mrOk;
}
