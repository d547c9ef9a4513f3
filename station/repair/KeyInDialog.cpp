// The board window's way into the Key In window with a typed first entry.
#include "platform/forms/BasicControls.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"

// The window does not locate the entry on the board yet: it only takes the
// entry and the unit, and gives the unit back.
void TForm2::ShowKeyInDialog(const AnsiString& entry) {
    if (!KeyInForm) return;
    KeyInForm->Edit1->Text = entry;
    if (Form1) KeyInForm->Label2->Tag = Form1->DisplayUnit;
    KeyInForm->ShowModal();
    if (Form1) Form1->DisplayUnit = KeyInForm->Label2->Tag;
}
