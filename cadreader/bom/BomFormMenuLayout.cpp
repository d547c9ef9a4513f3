// The BOM window's popup menus: the grid's and the text pane's, in design
// order with their shortcuts. Showing the window sets the captions from the
// current table.
#include "cadreader/bom/BomForm.h"

#include "platform/forms/MenuDesign.h"
#include "platform/forms/Menus.h"

namespace {

// Two tables describe the popup menus, and BuildMenus turns each into a menu owned by the form. It
// then walks a third table that ties an item's name to its form field and click handler. The name
// is the only link between the tables, so a renamed or added item must be changed in both places,
// and in the caption table of the window's show code.
constexpr MenuItemDesign kGridMenu[] = {
    {0, "popBomGSort", "Sort", 0, "Ctrl+S", 0, 0},
    {0, "popBomGUnSort", "UnSort", 0, "", 0, 0},
    {0, "popBomGFind", "Search String", 0, "Ctrl+F", 0, 0},
    {0, "N1", "-", 0, "", 0, 0},
    {0, "popBomModify", "Modify Mode", 0, "", 0, 0},
    {0, "popBomDelete", "Delete Mode", 0, "", 0, 0},
    {0, "popBomDelRow", "Delete Select Row", 0, "Ctrl+Del", 0, 0},
    {0, "N2", "-", 0, "", 0, 0},
    {0, "popBomGFont", "Change Font ...", 0, "", 0, 0},
    {0, "popBomGColor", "Change Color ...", 0, "", 0, 0},
};

// Names must differ from those of the grid menu as well, since both sets are looked up on the same
// form; the separators therefore go on with N3 and N4.
constexpr MenuItemDesign kTextMenu[] = {
    {0, "popBomRdBom", "Load BOM Data", 0, "", 0, 0},
    {0, "popBomRTran", "Data Transform", 0, "", 0, 0},
    {0, "N3", "-", 0, "", 0, 0},
    {0, "popBomRFind", "Search String", 0, "Ctrl+F", 0, 0},
    {0, "popBomRMkStr", "Mark String", 0, "Ctrl+M", 0, 0},
    {0, "popBomUnMkStr", "UnMark String", 0, "", 0, 0},
    {0, "N4", "-", 0, "", 0, 0},
    {0, "popBomRFont", "Change Font ...", 0, "", 0, 0},
    {0, "popBomRColor", "Change Color ...", 0, "", 0, 0},
};

using Handler = void (TfrmBom::*)(TObject*);

// Holds pointers to members rather than to objects, so the table can be constant and is applied to
// a form only in BuildMenus.
struct ItemBinding {
    TMenuItem* TfrmBom::*member;
    const char* name;
    Handler handler;
};

// The separators have no row here because they need neither a field nor a handler.
constexpr ItemBinding kItems[] = {
    {&TfrmBom::popBomGSort, "popBomGSort", &TfrmBom::popBomGSortClick},
    {&TfrmBom::popBomGUnSort, "popBomGUnSort", &TfrmBom::popBomGUnSortClick},
    {&TfrmBom::popBomGFind, "popBomGFind", &TfrmBom::popBomGFindClick},
    {&TfrmBom::popBomModify, "popBomModify", &TfrmBom::popBomModifyClick},
    {&TfrmBom::popBomDelete, "popBomDelete", &TfrmBom::popBomDeleteClick},
    {&TfrmBom::popBomDelRow, "popBomDelRow", &TfrmBom::popBomDelRowClick},
    {&TfrmBom::popBomGFont, "popBomGFont", &TfrmBom::popBomGFontClick},
    {&TfrmBom::popBomGColor, "popBomGColor", &TfrmBom::popBomGColorClick},
    {&TfrmBom::popBomRdBom, "popBomRdBom", &TfrmBom::popBomRdBomClick},
    {&TfrmBom::popBomRTran, "popBomRTran", &TfrmBom::popBomRTranClick},
    {&TfrmBom::popBomRFind, "popBomRFind", &TfrmBom::popBomRFindClick},
    {&TfrmBom::popBomRMkStr, "popBomRMkStr", &TfrmBom::popBomRMkStrClick},
    {&TfrmBom::popBomUnMkStr, "popBomUnMkStr", &TfrmBom::popBomUnMkStrClick},
    {&TfrmBom::popBomRFont, "popBomRFont", &TfrmBom::popBomRFontClick},
    {&TfrmBom::popBomRColor, "popBomRColor", &TfrmBom::popBomRColorClick},
};

}  // namespace

// Both menus must be made before the loop, which finds their items by name.
void TfrmBom::BuildMenus() {
    popBomGrid = MakePopupMenu(this, "popBomGrid", kGridMenu);
    popBomRich = MakePopupMenu(this, "popBomRich", kTextMenu);
    for (const ItemBinding& b : kItems) {
        // An unknown name, or a component of another type, gives null. The field is then null too,
        // and code such as ShowReadFile uses these fields without a test.
        auto* item = dynamic_cast<TMenuItem*>(FindComponent(b.name));
        this->*b.member = item;
        // The handler is copied into the closure, so the click does not depend on the loop's
        // reference.
        if (item) item->OnClick = [this, h = b.handler](TObject* s) { (this->*h)(s); };
    }
}
