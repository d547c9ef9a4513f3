// The one reader of the parameter form's Compare page.
#include "station/common/NetCompareSettings.h"

#include "platform/forms/GroupBoxes.h"
#include "station/shell/ControlReading.h"
#include "station/shell/ParaForm.h"

namespace {

constexpr int kAutoLoadChannelList = 0;

}  // namespace

// Starts from the defaults of NetCompareSettings and returns them unchanged while there is no
// form.
NetCompareSettings ReadNetCompareSettings() {
    NetCompareSettings s;
    if (!ParaForm) return s;
    s.viewReport = CheckedOr(ParaForm->CheckBox1, s.viewReport);
    s.viewChannelList = CheckedOr(ParaForm->CheckBox2, s.viewChannelList);
    s.viewPartsList = CheckedOr(ParaForm->CheckBox3, s.viewPartsList);
    // Any other choice, including -1 for none selected, gives false; without the radio group the
    // default stays.
    if (ParaForm->AutoLoad1) s.loadChannelList = ParaForm->AutoLoad1->ItemIndex == kAutoLoadChannelList;
    return s;
}
