// This program is the extended edition: the constructor turns the design
// into its layout.
#include "station/shell/Form1.h"

#include "platform/forms/Bars.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"

// The items of that layout; the constructor hides the function bar itself.
void TForm1::ApplyExtendedEditionItems() {
    FunctionBar1->Visible = false;
    FunctionBar1->Enabled = false;
    Input1->Visible = false;
    Output1->Visible = false;
    Light1->Checked = true;
    LineSwitch1->Checked = false;
    QZ551->Visible = false;
    NormalPartsIdEdit->Visible = false;
    SmdPartsIdEdit->Visible = false;
    CheckPartsId->Visible = false;
    UnPack1->Enabled = true;
    UnPack2->Enabled = true;
}
