// The board window's way into the Key In window: the window is shown with a
// first entry, and the entry it closes with is located on this board.
#include "platform/forms/BasicControls.h"
#include "station/common/KeyInNotePanel.h"
#include "station/common/MainWindow.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInForm.h"

void TForm2::ShowKeyInDialog(const AnsiString& entry) {
    if (!KeyInForm) return;
    const int modeBefore = KeyInForm->Label1->Tag;
    KeyInForm->BoardFolder = BoardFolder;
    KeyInForm->Edit1->Text = entry;
    MainWindowSeam* mainWindow = TheMainWindow();
    if (mainWindow) KeyInForm->Label2->Tag = mainWindow->ShownUnit();
    KeyInForm->ShowModal();
    if (mainWindow) mainWindow->SetShownUnit(KeyInForm->Label2->Tag);

    const int mode = KeyInForm->Label1->Tag;
    // The mode menu follows a mode changed in the window, whatever the query did.
    auto finish = [&] {
        KeyInFromDialog = 0;
        if (mode != modeBefore && mainWindow) mainWindow->CheckApsModeItem(mode);
    };
    if (KeyInForm->Tag > 0) {
        const AnsiString query = KeyInForm->Edit1->Text;
        SetCurrentKeyInQuery(query.Trim());
        KeyInFromDialog = 1;
        try {
            KeyInLocate(query, mode);
        } catch (...) {
            finish();
            throw;
        }
    }
    finish();
}
