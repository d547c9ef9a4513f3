#include "station/repair/KeyInForm.h"

#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "station/shell/MessageRows.h"
#include "station/view/ChannelRangePanel.h"

TKeyInForm* KeyInForm = nullptr;

namespace {

const char* const kModeNames[TKeyInForm::ModeCount] = {
    "Dedicated", "Universal", "Real Distance", "Parts ID", "DownU/UpD", "Read", "Panel Distance", "Aps Net",
};

}  // namespace

TKeyInForm::TKeyInForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

TKeyInForm::~TKeyInForm() {
    if (KeyInForm == this) KeyInForm = nullptr;
}

const char* TKeyInForm::ModeName(int mode) {
    if (mode < 0 || mode >= ModeCount) return kModeNames[0];
    return kModeNames[mode];
}

void TKeyInForm::Label1Click(TObject*) {
    int mode = Label1->Tag + 1;
    if (mode < 0 || mode >= ModeCount) mode = 0;
    Label1->Tag = mode;
    ShowMode();
    EnableFactorControls(mode == KeyInModes::Universal || mode == KeyInModes::RealDistance ||
                         mode == KeyInModes::DownUpD || mode == KeyInModes::PanelDistance);
}

void TKeyInForm::ShowMode() {
    const int mode = Label1->Tag;
    ShowChannelRangePanel(false);
    Label1->Caption = MessageText(MessageRow::Mode) + " : " + ModeName(mode);
    Label1->Hint = ModeName(mode);
    if (mode == KeyInModes::Dedicated || mode == KeyInModes::Read) ShowChannelRangePanel(true);
}

void TKeyInForm::OKBtnClick(TObject*) { ModalResult = mrOk; }

void TKeyInForm::EnableFactorControls(bool enabled) {
    MultiplicatorCkBox->Enabled = enabled;
    DivisorCkBox->Enabled = enabled;
    NumericalComboBox->Enabled = enabled;
}
