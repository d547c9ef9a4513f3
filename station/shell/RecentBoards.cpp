// The recently opened boards in the Reopen File submenu: paths with a folder
// part in the first group of three, the others in the second, each group
// filled round robin.
#include "station/shell/Form1.h"

#include "platform/forms/Menus.h"

void TForm1::UpdateReopenList() {
    TMenuItem* const items[6] = {Reopen1, Reopen2, Reopen3, Reopen4, Reopen5, Reopen6};
    for (TMenuItem* item : items)
        if (item && item->Caption.get() == BoardPath) return;
    if (ReopenFile1) ReopenFile1->Enabled = true;
    const bool folderPart = BoardPath.LastDelimiter("\\") >= 2;
    int& next = folderPart ? ReopenNext : ReopenNext2;
    next = (next % 3 + 3) % 3;   // a stored counter may be anything
    TMenuItem* item = items[(folderPart ? 0 : 3) + next];
    if (item) {
        item->Caption = BoardPath;
        item->Visible = true;
    }
    next = (next + 1) % 3;
    (folderPart ? ReopenGroup1Used : ReopenGroup2Used) = true;
    if (ReopenGroup1Used && ReopenGroup2Used && N4) N4->Visible = true;
    CopyFileMenuToPopup(false);
}

void TForm1::Reopen1Click(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    BoardPath = item->Caption;
    OpenBoard();
}
