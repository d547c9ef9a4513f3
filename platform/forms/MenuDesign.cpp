/*
 * Builds menus from design tables by creating an item for a row and hanging it under the latest
 * item one level up.
 */
#include "platform/forms/MenuDesign.h"

#include "platform/forms/Menus.h"

#include <vector>

TMenuItem* MakeMenuItem(TComponent* owner, const MenuItemDesign& d) {
    auto* item = new TMenuItem(owner);
    item->Name = d.name;
    item->Tag = d.tag;
    item->Hint = d.hint;
    item->TakeDesign(d.caption, *d.shortcut ? TextToShortCut(d.shortcut) : TShortCut{scNone}, (d.flags & MenuHidden) == 0,
                     (d.flags & MenuDisabled) == 0, (d.flags & MenuRadio) != 0, d.group, (d.flags & MenuChecked) != 0);
    return item;
}

void AddMenuItems(TComponent* owner, TMenuItem* root, std::span<const MenuItemDesign> table) {
    std::vector<TMenuItem*> parents{root};
    for (const MenuItemDesign& d : table) {
        // Cuts the path back to the row's parent, parents[level]. After A at level 0 the path is
        // root, A; a row of level 1 goes under A, and another of level 0 cuts back to root. A row
        // may be at most one level deeper than the one before.
        parents.resize(static_cast<std::size_t>(d.level) + 1);
        TMenuItem* item = MakeMenuItem(owner, d);
        parents.back()->Add(item);
        parents.push_back(item);
    }
}

TPopupMenu* MakePopupMenu(TComponent* owner, const char* name, std::span<const MenuItemDesign> table) {
    auto* menu = new TPopupMenu(owner);
    menu->Name = name;
    AddMenuItems(owner, menu->Items, table);
    return menu;
}
