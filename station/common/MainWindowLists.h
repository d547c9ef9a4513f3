#pragma once
// The main window's lists that the board window works on directly: the
// layer check list of the view bar and the File menu's recent boards. Null
// without the main window (or where its menus are not laid out).
#include "platform/system/text/AnsiString.h"

#include <vector>

class TCheckListBox;
class TMenuItem;

TCheckListBox* LayerCheckList();
// The texts of the layer check list's checked rows, in list order.
std::vector<AnsiString> CheckedLayerRows();

// The Reopen sub-menu, its six entries and the separator after the third.
struct ReopenItems {
    TMenuItem* menu = nullptr;
    TMenuItem* entries[6] {};
    TMenuItem* separator = nullptr;
};
ReopenItems MainReopenItems();
