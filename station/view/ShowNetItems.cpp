/*
 * Sets the items' flags from the two booleans alone and keeps no state, so a caller passes both
 * again whenever the marked nets change.
 */
#include "station/view/ShowNetItems.h"

#include "platform/forms/Menus.h"
#include "station/document/Form2.h"

namespace {

// A component of that name that is not a menu item also gives null.
TMenuItem* Item(const TForm2& board, const char* name) { return dynamic_cast<TMenuItem*>(board.FindComponent(name)); }

}  // namespace

void SetShowNetItems(TForm2& board, bool netMarked, bool twoNets) {
    if (TMenuItem* item = Item(board, "CloseShowNet1")) item->Visible = netMarked;
    for (const char* name : {"ViewNet1", "ViewNet2"})
        if (TMenuItem* item = Item(board, name)) item->Enabled = netMarked;
    if (TMenuItem* item = Item(board, "MergeNet1")) item->Visible = twoNets;
}
