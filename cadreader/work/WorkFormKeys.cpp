// The keys of the work grid and of the first pane. A key runs the command of
// its menu item while the item is enabled, and is used up: the popup menu
// that carries the same shortcut does not run it a second time.
#include "cadreader/work/WorkForm.h"

#include "cadreader/work/WorkState.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"

using QzRdCad::CellSelectCount;
using QzRdCad::SelectedCellCol;
using QzRdCad::SelectedCellRow;
using QzRdCad::SelectedCellText;

namespace {

void Run(TMenuItem* item, WORD& key) {
    if (!item->Enabled) return;
    key = 0;
    item->Click();
}

}  // namespace

void TfrmWork::StrGridKeyDown(TObject*, WORD& key, TShiftState shift) {
    if (key == VK_ESCAPE) {
        // The cell selected last gets back the text it had then.
        if (CellSelectCount > 0 && SelectedCellCol > 0 && SelectedCellRow > 0 && SelectedCellCol < StrGrid->ColCount &&
            SelectedCellRow < StrGrid->RowCount)
            StrGrid->Cells[SelectedCellCol][SelectedCellRow] = SelectedCellText;
        return;
    }
    if (key == VK_F12) return Run(pop1MarkTP, key);
    if (!shift.Contains(ssCtrl)) return;
    switch (key) {
    case VK_DELETE: return Run(pop1DelRow, key);
    case 'F': return Run(pop1Find, key);
    case 'R': return Run(pop1ReplPart, key);
    case 'S': return Run(pop1Sort, key);
    default: return;
    }
}

void TfrmWork::RichEdit1KeyDown(TObject*, WORD& key, TShiftState shift) {
    if (key == VK_F12) return Run(pop1MarkTP, key);
    if (!shift.Contains(ssCtrl)) return;
    switch (key) {
    case 'F': return Run(popR1Find, key);
    case 'M': return Run(popR1MkStr, key);
    default: return;
    }
}
