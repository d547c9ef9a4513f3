// The design of the ZPC931 INI editor: a dialog centred on the screen, empty
// until its controls are laid out.
#include "station/output/EditZpc931iniForm.h"

TEditZpc931iniForm* EditZpc931iniForm = nullptr;

TEditZpc931iniForm::TEditZpc931iniForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TEditZpc931iniForm::BuildLayout() {
    Name = "EditZpc931iniForm";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 438;
    ClientHeight = 375;
}
