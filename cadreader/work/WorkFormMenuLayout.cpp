// The work window's popup menus: the grid's, the two panes' and the
// test-point panel's. Design captions are the English texts of their message
// rows; showing the window sets them from the current table.
#include "cadreader/work/WorkForm.h"

#include "platform/forms/MenuDesign.h"
#include "platform/forms/Menus.h"

namespace {

// Builds the work window's popup menus from constant tables and ties each command to the form.
// BuildMenus first makes one popup per design table with the form as owner, then walks kItems,
// finds each item by its name, stores it in a form field and hooks up its click handler. The name
// string is the sole link between a design row and its binding, so both must be changed together.
// Other methods use the item fields without a null check, so the menus have to exist before the
// window is shown or a file is loaded.
constexpr unsigned Checked = MenuChecked, Radio = MenuRadio;

// The leading 1 on the mill, inch and mm rows places them under pop1Unit, the row just before
// them, so these rows must stay together and in this order. The separator names run on from N1
// here to N7 in the second pane's menu, because all the items are looked up in one form and their
// names must differ.
constexpr MenuItemDesign kGridMenu[] = {
    {0, "pop1RdBom", "Load BOM Data", 0, "", 0, 0},
    {0, "pop1SaveExit", "Save ... Exit", 0, "", 0, 0},
    {0, "pop1Cancel", "Exit", 0, "", 0, 0},
    {0, "N1", "-", 0, "", 0, 0},
    {0, "pop1Sort", "Sort", 0, "Ctrl+S", 0, 0},
    {0, "pop1UnSort", "UnSort", 0, "", 0, 0},
    {0, "pop1Find", "Search String", 0, "Ctrl+F", 0, 0},
    {0, "pop1MarkTP", "Mark TP", 0, "F12", 0, 0},
    {0, "N2", "-", 0, "", 0, 0},
    {0, "pop1Modify", "Modify Mode", 0, "", 0, 0},
    {0, "pop1Delete", "Delete Mode", 0, "", 0, 0},
    {0, "pop1DelRow", "Delete Select Row", 0, "Ctrl+Del", 0, 0},
    {0, "pop1ReplPart", "Change Parts Name", 0, "Ctrl+R", 0, 0},
    {0, "pop1Unit", "Unit Switch", 0, "", 0, 0},
    {1, "mill1", "mill", 0, "", 0, 0},
    {1, "inch1", "inch", 0, "", 0, 0},
    {1, "mm1", "mm", 0, "", 0, 0},
    {0, "N3", "-", 0, "", 0, 0},
    {0, "pop1Font", "Change Font ...", 0, "", 0, 0},
    {0, "pop1Color", "Change Color ...", 0, "", 0, 0},
};

// The popR1 prefix keeps these names apart from the second pane's otherwise equal rows.
constexpr MenuItemDesign kPane1Menu[] = {
    {0, "popR1RdCad", "Load Parts Data", 0, "", 0, 0},
    {0, "popR1Tran", "Data Transform", 0, "", 0, 0},
    {0, "popR1Cancel", "Exit", 0, "", 0, 0},
    {0, "N4", "-", 0, "", 0, 0},
    {0, "popR1Find", "Search String", 0, "Ctrl+F", 0, 0},
    {0, "popR1MkStr", "Mark String", 0, "Ctrl+M", 0, 0},
    {0, "popR1UnMkStr", "UnMark String", 0, "", 0, 0},
    {0, "N5", "-", 0, "", 0, 0},
    {0, "popR1Font", "Change Font ...", 0, "", 0, 0},
    {0, "popR1Color", "Change Color ...", 0, "", 0, 0},
};

// Same commands, captions and order as kPane1Menu. A command meant for both panes needs a row in
// each table and two bindings.
constexpr MenuItemDesign kPane2Menu[] = {
    {0, "popR2RdCad", "Load Parts Data", 0, "", 0, 0},
    {0, "popR2Tran", "Data Transform", 0, "", 0, 0},
    {0, "popR2Cancel", "Exit", 0, "", 0, 0},
    {0, "N6", "-", 0, "", 0, 0},
    {0, "popR2Find", "Search String", 0, "Ctrl+F", 0, 0},
    {0, "popR2MkStr", "Mark String", 0, "Ctrl+M", 0, 0},
    {0, "popR2UnMkStr", "UnMark String", 0, "", 0, 0},
    {0, "N7", "-", 0, "", 0, 0},
    {0, "popR2Font", "Change Font ...", 0, "", 0, 0},
    {0, "popR2Color", "Change Color ...", 0, "", 0, 0},
};

// Both items share radio group 1 and the second starts checked, the same choice FormShow makes
// again through popTestNoUpCaseClick.
constexpr MenuItemDesign kTestPointMenu[] = {
    {0, "popTestUpCase", "UpperCase LowerCase Distinct", 0, "", Radio, 1},
    {0, "popTestNoUpCase", "UpperCase LowerCase Equal", 0, "", Checked | Radio, 1},
};

using Handler = void (TfrmWork::*)(TObject*);

// The pointer to member lets one loop fill differently named form fields.
struct ItemBinding {
    TMenuItem* TfrmWork::*member;
    const char* name;
    Handler handler;   // null: a command of a later part of the window, or none
};

// Separators have no entry, as no code needs to reach them. The three Exit items share
// btnExitClick, and pop1Unit has no handler because it only holds the unit items. A design row
// without an entry here would still be shown, but its field would not be set and its click would
// do nothing.
constexpr ItemBinding kItems[] = {
    {&TfrmWork::pop1RdBom, "pop1RdBom", &TfrmWork::pop1RdBomClick},
    {&TfrmWork::pop1SaveExit, "pop1SaveExit", &TfrmWork::pop1SaveExitClick},
    {&TfrmWork::pop1Cancel, "pop1Cancel", &TfrmWork::btnExitClick},
    {&TfrmWork::pop1Sort, "pop1Sort", &TfrmWork::pop1SortClick},
    {&TfrmWork::pop1UnSort, "pop1UnSort", &TfrmWork::pop1UnSortClick},
    {&TfrmWork::pop1Find, "pop1Find", &TfrmWork::pop1FindClick},
    {&TfrmWork::pop1MarkTP, "pop1MarkTP", &TfrmWork::pop1MarkTPClick},
    {&TfrmWork::pop1Modify, "pop1Modify", &TfrmWork::pop1ModifyClick},
    {&TfrmWork::pop1Delete, "pop1Delete", &TfrmWork::pop1DeleteClick},
    {&TfrmWork::pop1DelRow, "pop1DelRow", &TfrmWork::pop1DelRowClick},
    {&TfrmWork::pop1ReplPart, "pop1ReplPart", &TfrmWork::pop1ReplPartClick},
    {&TfrmWork::pop1Unit, "pop1Unit", nullptr},
    {&TfrmWork::mill1, "mill1", &TfrmWork::mill1Click},
    {&TfrmWork::inch1, "inch1", &TfrmWork::inch1Click},
    {&TfrmWork::mm1, "mm1", &TfrmWork::mm1Click},
    {&TfrmWork::pop1Font, "pop1Font", &TfrmWork::pop1FontClick},
    {&TfrmWork::pop1Color, "pop1Color", &TfrmWork::pop1ColorClick},
    {&TfrmWork::popR1RdCad, "popR1RdCad", &TfrmWork::popR1RdCadClick},
    {&TfrmWork::popR1Tran, "popR1Tran", &TfrmWork::popR1TranClick},
    {&TfrmWork::popR1Cancel, "popR1Cancel", &TfrmWork::btnExitClick},
    {&TfrmWork::popR1Find, "popR1Find", &TfrmWork::popR1FindClick},
    {&TfrmWork::popR1MkStr, "popR1MkStr", &TfrmWork::popR1MkStrClick},
    {&TfrmWork::popR1UnMkStr, "popR1UnMkStr", &TfrmWork::popR1UnMkStrClick},
    {&TfrmWork::popR1Font, "popR1Font", &TfrmWork::popR1FontClick},
    {&TfrmWork::popR1Color, "popR1Color", &TfrmWork::popR1ColorClick},
    {&TfrmWork::popR2RdCad, "popR2RdCad", &TfrmWork::popR2RdCadClick},
    {&TfrmWork::popR2Tran, "popR2Tran", &TfrmWork::popR2TranClick},
    {&TfrmWork::popR2Cancel, "popR2Cancel", &TfrmWork::btnExitClick},
    {&TfrmWork::popR2Find, "popR2Find", &TfrmWork::popR2FindClick},
    {&TfrmWork::popR2MkStr, "popR2MkStr", &TfrmWork::popR2MkStrClick},
    {&TfrmWork::popR2UnMkStr, "popR2UnMkStr", &TfrmWork::popR2UnMkStrClick},
    {&TfrmWork::popR2Font, "popR2Font", &TfrmWork::popR2FontClick},
    {&TfrmWork::popR2Color, "popR2Color", &TfrmWork::popR2ColorClick},
    {&TfrmWork::popTestUpCase, "popTestUpCase", &TfrmWork::popTestUpCaseClick},
    {&TfrmWork::popTestNoUpCase, "popTestNoUpCase", &TfrmWork::popTestNoUpCaseClick},
};

}  // namespace

void TfrmWork::BuildMenus() {
    popMenu1 = MakePopupMenu(this, "popMenu1", kGridMenu);
    popRich1 = MakePopupMenu(this, "popRich1", kPane1Menu);
    popRich2 = MakePopupMenu(this, "popRich2", kPane2Menu);
    popTestPoint = MakePopupMenu(this, "popTestPoint", kTestPointMenu);
    // Runs after all four popups are made, since the lookup can only find items that already
    // exist.
    for (const ItemBinding& b : kItems) {
        // A name that is not found, or belongs to a component of another class, gives null; the
        // field is then set to null and no handler is attached.
        auto* item = dynamic_cast<TMenuItem*>(FindComponent(b.name));
        this->*b.member = item;
        // The handler is copied into the closure and called on this form. For popR2Cancel, a click
        // thus ends in btnExitClick with the menu item as sender.
        if (item && b.handler) item->OnClick = [this, h = b.handler](TObject* s) { (this->*h)(s); };
    }
}
