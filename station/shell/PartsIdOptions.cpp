#include "station/view/PartsIdOptions.h"

#include "platform/forms/Checks.h"
#include "platform/forms/Menus.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"

namespace {

bool Checked(const TMenuItem* item, bool design) { return item ? static_cast<bool>(item->Checked) : design; }
bool Checked(const TCheckBox* box, bool design) { return box ? static_cast<bool>(box->Checked) : design; }

}  // namespace

PartsIdOptions ReadPartsIdOptions() {
    PartsIdOptions o;
    if (Form1) {
        o.permute = Checked(Form1->Permute1, o.permute);
        o.transistor = Checked(Form1->Transistor1, o.transistor);
    }
    if (ParaForm) {
        o.capitalName = Checked(ParaForm->AutoCapitalName, o.capitalName);
        o.insertNumber = Checked(ParaForm->AutoInsertNumber, o.insertNumber);
    }
    return o;
}
