#include "station/view/PartsIdOptions.h"

#include "platform/forms/Menus.h"
#include "station/shell/Form1.h"
#include "station/common/PartsIdSettings.h"

namespace {

bool Checked(const TMenuItem* item, bool design) { return item ? static_cast<bool>(item->Checked) : design; }

}  // namespace

PartsIdOptions ReadPartsIdOptions() {
    PartsIdOptions o;
    if (Form1) {
        o.permute = Checked(Form1->Permute1, o.permute);
        o.transistor = Checked(Form1->Transistor1, o.transistor);
    }
    const PartsIdSettings edit = ReadPartsIdSettings();
    o.capitalName = edit.capitalName;
    o.insertNumber = edit.insertNumber;
    return o;
}
