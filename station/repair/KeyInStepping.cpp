// The board window's Up, Down and Space keys (menu items of Tag -1, 1 and 1):
// they step the display layer while the layer list was clicked last, the
// key-in notes while their panel is shown, and the Key In window's list
// otherwise, and locate the note or line they reach.
#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Menus.h"
#include "station/common/KeyInNotePanel.h"
#include "station/common/KeyInState.h"
#include "station/common/MainWindow.h"
#include "station/common/MainWindowLists.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInForm.h"

void TForm2::ShiftUp2Click(TObject* Sender) {
    const auto* item = dynamic_cast<const TComponent*>(Sender);
    if (!item) return;
    const int step = item->Tag;
    TCheckListBox* layers = LayerCheckList();
    const MainWindowSeam* mainWindow = TheMainWindow();
    if (layers && layers->Visible && mainWindow && mainWindow->LayerCheckListActive()) {
        CtrlPgUp1Click(step <= 0 ? CtrlPgUp1 : CtrlPgDn1);
        return;
    }
    if (KeyInNotePanelShown()) {
        const AnsiString query = StepKeyInNoteRow(step);
        KeyInFromDialog = 0;
        KeyInLocate(query, KeyInMode());
        return;
    }
    if (!KeyInForm) return;
    KeyInForm->StepLine(step);
    KeyInLocate(KeyInForm->Edit1->Text, KeyInMode());
}
