// Keys released over the board view: typed letters and digits open the Key
// In window, the numeric keypad reverses and zooms.
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"
#include "station/document/Form2.h"
#include "station/common/KeyInModes.h"
#include "station/common/KeyInState.h"
#include "station/view/ZoomSteps.h"

namespace {

bool LettersOpenKeyIn() {
    return KeyInMode() == KeyInModes::PartsId || KeyInOpensOnLetters();
}

}  // namespace

void TForm2::FormKeyUp(TObject*, WORD& Key, TShiftState Shift) {
    // Key holds a key code, not a typed character, and Shift alone is let through, so Shift+8
    // still counts as 8.
    if (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
    const bool letter = Key >= 'A' && Key <= 'Z';
    // A letter does not return here; its code matches none of the later tests.
    if (LettersOpenKeyIn()) {
        if (letter) ShowKeyInDialog(AnsiString(static_cast<char>(Key)));
    } else if (KeyInMode() == KeyInModes::Read && (Key == 'B' || Key == 'T')) {
        ShowKeyInDialog(AnsiString(static_cast<char>(Key)));
    }

    if (Key >= '0' && Key <= '9') {
        ShowKeyInDialog(AnsiString(static_cast<char>(Key)));
        return;
    }
    // Keypad digits have codes of their own; the offset from VK_NUMPAD0 gives the character, so
    // VK_NUMPAD7 becomes '7'.
    if (Key >= VK_NUMPAD0 && Key <= VK_NUMPAD9) {
        ShowKeyInDialog(AnsiString(static_cast<char>('0' + (Key - VK_NUMPAD0))));
        return;
    }
    switch (Key) {
    case VK_MULTIPLY: RSideY1Click(RSideY1); break;
    // Same handler as multiply; only the sender differs.
    case VK_DIVIDE: RSideY1Click(RSideX1); break;
    // The menu item's Tag is the zoom argument, with 1 standing in when the item is null.
    case VK_ADD: ZoomStep(this, ZoomIn1 ? ZoomIn1->Tag : 1, 0, 0); break;
    case VK_SUBTRACT: ZoomStep(this, ZoomOut1 ? ZoomOut1->Tag : 0, 0, 0); break;
    case VK_DECIMAL: ShowKeyInDialog(""); break;
    default: break;
    }
}
