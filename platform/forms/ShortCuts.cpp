/*
 * Packs a key and its modifiers into one number, with the virtual key in the low byte and the
 * modifiers as flags beside it, and turns that number into menu text and back. ShortCutToText and
 * TextToShortCut share KeyText and kShiftNames, so text made by one can be read by the other.
 */
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"

#include <array>

namespace {

struct KeyName {
    WORD key;
    const char* name;
};

constexpr std::array kKeyNames{
    KeyName{VK_BACK, "BkSp"},  KeyName{VK_TAB, "Tab"},     KeyName{VK_ESCAPE, "Esc"},
    KeyName{VK_RETURN, "Enter"}, KeyName{VK_SPACE, "Space"}, KeyName{VK_PRIOR, "PgUp"},
    KeyName{VK_NEXT, "PgDn"},  KeyName{VK_END, "End"},     KeyName{VK_HOME, "Home"},
    KeyName{VK_LEFT, "Left"},  KeyName{VK_UP, "Up"},       KeyName{VK_RIGHT, "Right"},
    KeyName{VK_DOWN, "Down"},  KeyName{VK_INSERT, "Ins"},  KeyName{VK_DELETE, "Del"},
};

struct ShiftName {
    TShortCut flag;
    const char* name;
};

constexpr std::array kShiftNames{ShiftName{scShift, "Shift+"}, ShiftName{scCtrl, "Ctrl+"}, ShiftName{scAlt, "Alt+"}};

AnsiString KeyText(WORD key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return AnsiString(static_cast<char>(key));
    // Twelve function keys have names: VK_F1 + 4 gives "F5", VK_F1 + 11 gives "F12".
    if (key >= VK_F1 && key < VK_F1 + 12) return "F" + AnsiString(key - VK_F1 + 1);
    for (const KeyName& k : kKeyNames)
        if (k.key == key) return k.name;
    return {};
}

}  // namespace

TShortCut ShortCut(WORD key, TShiftState shift) {
    if (key > 0xFF) return scNone;
    TShortCut result = key;
    if (shift.Contains(ssShift)) result |= scShift;
    if (shift.Contains(ssCtrl)) result |= scCtrl;
    if (shift.Contains(ssAlt)) result |= scAlt;
    return result;
}

void ShortCutToKey(TShortCut shortCut, WORD& key, TShiftState& shift) {
    key = shortCut & 0xFF;
    shift = TShiftState();
    if (shortCut & scShift) shift << ssShift;
    if (shortCut & scCtrl) shift << ssCtrl;
    if (shortCut & scAlt) shift << ssAlt;
}

AnsiString ShortCutToText(TShortCut shortCut) {
    const AnsiString key = KeyText(shortCut & 0xFF);
    if (key.IsEmpty()) return {};
    AnsiString text;
    for (const ShiftName& s : kShiftNames)
        if (shortCut & s.flag) text += s.name;
    return text + key;
}

// Strips modifier prefixes in whatever order they stand and ignores case, then tries key codes
// until KeyText gives the rest. "ctrl+shift+f5" leaves "f5", which matches VK_F1 + 4. Text that
// names no key gives scNone, even after valid prefixes.
TShortCut TextToShortCut(const AnsiString& text) {
    AnsiString rest = text;
    TShortCut shift = 0;
    for (bool found = true; found;) {
        found = false;
        for (const ShiftName& s : kShiftNames) {
            const AnsiString name(s.name);
            // The text must be longer than the prefix, so a bare "Ctrl+" is not used up and ends
            // as scNone.
            if (rest.Length() > name.Length() && rest.SubString(1, name.Length()).AnsiCompareIC(name) == 0) {
                shift |= s.flag;
                rest = rest.SubString(name.Length() + 1, rest.Length());
                found = true;
            }
        }
    }
    for (int key = 1; key <= 0xFF; ++key) {
        const AnsiString name = KeyText(static_cast<WORD>(key));
        if (!name.IsEmpty() && name.AnsiCompareIC(rest) == 0) return static_cast<TShortCut>(key | shift);
    }
    return scNone;
}
