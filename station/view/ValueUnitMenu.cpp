/*
 * Builds the unit items from one table and, on a click, appends the clicked item's caption to an
 * edit, so the caption is both the label and the text entered.
 */
#include "station/view/ValueUnitMenu.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"

namespace {

struct ValueUnit {
    const char* name;
    const char* caption;
    WORD key;
};

constexpr ValueUnit kValueUnits[] = {
    {"ohm1", "ohm", VK_F1},  {"Kohm1", "Kohm", VK_F2}, {"Mohm1", "Mohm", VK_F3}, {"mf1", "mf", VK_F4},
    {"uf1", "uf", VK_F5},    {"nf1", "nf", VK_F6},     {"mh1", "mh", VK_F7},     {"uh1", "uh", VK_F8},
    {"nh1", "nh", VK_F9},    {"Hz1", "Hz", VK_F10},    {"KHz1", "KHz", VK_F11},  {"MHz1", "MHz", VK_F12},
};

}  // namespace

void AddValueUnitItems(TComponent* owner, TMenuItem* parent, const TNotifyEvent& onClick) {
    for (const ValueUnit& unit : kValueUnits) {
        auto* item = new TMenuItem(owner);
        item->Name = unit.name;
        item->Caption = unit.caption;
        item->ShortCut = ShortCut(unit.key, {});
        item->OnClick = onClick;
        parent->Add(item);
    }
}

void AppendValueUnit(TEdit* edit, TObject* sender) {
    // A sender that is null or no menu item leaves the edit alone.
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item) return;
    const AnsiString appended = edit->Text.get() + item->Caption.get();
    const int limit = edit->MaxLength;
    // A limit of 0 means unlimited. With a limit of 5, "100" plus "ohm" makes 6 characters and is
    // refused whole, not cut.
    if (limit > 0 && appended.Length() > limit) return;
    edit->Text = appended;
}
