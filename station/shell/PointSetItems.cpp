/*
 * Switches the main form's menu items for the APS or the parts point set on and off together. Both
 * entry points get their items from ItemsOf, which gives empty lists while there is no main form.
 */
#include "station/view/PointSetItems.h"

#include "platform/forms/Menus.h"
#include "station/shell/Form1.h"

#include <vector>

namespace {

struct PointSetItems {
    std::vector<TMenuItem*> shown;        // the Show item first, then its twins
    std::vector<TMenuItem*> transforms;   // rotate, mirror, change side
};

PointSetItems ItemsOf(PointSets which) {
    if (!Form1) return {};
    if (which == PointSets::Parts)
        return {{Form1->ShowPartData1}, {Form1->RotatePart1, Form1->MirrorPart1, Form1->ChangePart1}};
    return {{Form1->ShowAPSData1, Form1->ShowAPSData2, Form1->ShowAPSData3},
            {Form1->RotateAPS1, Form1->MirrorAPS1, Form1->ChangeAps1}};
}

void SetEnabled(const std::vector<TMenuItem*>& items, bool enabled) {
    for (TMenuItem* item : items)
        if (item) item->Enabled = enabled;
}

}  // namespace

void WithdrawPointSetItems(PointSets which) {
    const PointSetItems items = ItemsOf(which);
    SetEnabled(items.shown, false);
    SetEnabled(items.transforms, false);
    // Only the parts item is also hidden. The emptiness test comes first because front on an empty
    // list is undefined.
    if (which == PointSets::Parts && !items.shown.empty() && items.shown.front()) items.shown.front()->Visible = false;
}

void OfferPointSetItems(PointSets which) {
    const PointSetItems items = ItemsOf(which);
    if (items.shown.empty() || !items.shown.front()) return;
    TMenuItem* show = items.shown.front();
    if (which == PointSets::Parts) show->Visible = true;
    SetEnabled(items.shown, true);
    // Rotating, mirroring and changing sides are offered only while the set is shown, so the check
    // mark decides.
    SetEnabled(items.transforms, show->Checked.get());
}
