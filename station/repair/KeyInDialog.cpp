// The board window's way into the Key In window: the window is shown with a
// first entry, and the entry it closes with is located on this board.
#include "platform/forms/BasicControls.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "station/view/KeyInNotePanel.h"

void TForm2::ShowKeyInDialog(const AnsiString& entry) {
    if (!KeyInForm) return;
    const int modeBefore = KeyInForm->Label1->Tag;
    KeyInForm->BoardFolder = BoardFolder;
    KeyInForm->Edit1->Text = entry;
    if (Form1) KeyInForm->Label2->Tag = Form1->DisplayUnit;
    KeyInForm->ShowModal();
    if (Form1) Form1->DisplayUnit = KeyInForm->Label2->Tag;

    const int mode = KeyInForm->Label1->Tag;
    // The mode menu follows a mode changed in the window, whatever the query did.
    auto finish = [&] {
        KeyInFromDialog = 0;
        if (mode != modeBefore && Form1) Form1->CheckApsModeItem(mode);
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
