#pragma once
// Menus written as design tables: one row an item, in design order; a deeper
// level is a sub-menu of the item above it.
#include <span>

class TComponent;
class TMenuItem;
class TPopupMenu;

enum MenuItemFlag : unsigned {
    MenuHidden = 1u << 0,
    MenuDisabled = 1u << 1,
    MenuChecked = 1u << 2,
    MenuRadio = 1u << 3,   // one of its siblings of the same group is checked
};

struct MenuItemDesign {
    int level;              // 0 top item, 1 its child, ...
    const char* name;
    const char* caption;
    int tag;
    const char* shortcut;   // as the class library writes it, "" none
    unsigned flags;
    int group;              // the main menu's merge group or a radio group
    const char* hint = "";
};

TMenuItem* MakeMenuItem(TComponent* owner, const MenuItemDesign& design);
// Adds the table's items under root, following the levels.
void AddMenuItems(TComponent* owner, TMenuItem* root, std::span<const MenuItemDesign> table);
TPopupMenu* MakePopupMenu(TComponent* owner, const char* name, std::span<const MenuItemDesign> table);
