/*
 * Reads the main window's two menu items into a fresh set of flags; a missing form or item leaves
 * its flags false, so callers need no null checks.
 */
#include "station/repair/ShownPointSets.h"

#include "platform/forms/Menus.h"
#include "station/shell/Form1.h"

namespace {

bool Checked(const TMenuItem* item) { return item && item->Checked; }
bool CheckedAndEnabled(const TMenuItem* item) { return Checked(item) && item->Enabled; }

}  // namespace

ShownPointSets ReadShownPointSets() {
    ShownPointSets shown;
    if (!Form1) return shown;
    shown.aps = CheckedAndEnabled(Form1->ShowAPSData1);
    shown.parts = CheckedAndEnabled(Form1->ShowPartData1);
    shown.partsChecked = Checked(Form1->ShowPartData1);
    return shown;
}
