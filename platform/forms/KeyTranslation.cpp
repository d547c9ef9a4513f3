/*
 * Translates Qt keys to virtual key codes and back. Letters, digits and function keys are runs of
 * consecutive codes and are converted by arithmetic; the rest are looked up in two tables, one of
 * them for the keypad. Both directions use the same tables and take the first match, and both
 * return 0 for a key they do not know.
 */
#include "platform/forms/KeyTranslation.h"

#include "platform/forms/VirtualKeys.h"

#include <array>

namespace Platform::Forms {
namespace {

struct KeyPair {
    int qt;
    WORD vk;
};

// Order matters for the way back, where the first pair with the code wins: VK_TAB gives Key_Tab
// rather than Key_Backtab, and VK_RETURN gives Key_Return rather than Key_Enter.
constexpr std::array kPairs{
    KeyPair{Qt::Key_Backspace, VK_BACK},   KeyPair{Qt::Key_Tab, VK_TAB},
    KeyPair{Qt::Key_Backtab, VK_TAB},      KeyPair{Qt::Key_Clear, VK_CLEAR},
    KeyPair{Qt::Key_Return, VK_RETURN},    KeyPair{Qt::Key_Enter, VK_RETURN},
    KeyPair{Qt::Key_Shift, VK_SHIFT},      KeyPair{Qt::Key_Control, VK_CONTROL},
    KeyPair{Qt::Key_Alt, VK_MENU},         KeyPair{Qt::Key_Pause, VK_PAUSE},
    KeyPair{Qt::Key_CapsLock, VK_CAPITAL}, KeyPair{Qt::Key_Escape, VK_ESCAPE},
    KeyPair{Qt::Key_Space, VK_SPACE},      KeyPair{Qt::Key_PageUp, VK_PRIOR},
    KeyPair{Qt::Key_PageDown, VK_NEXT},    KeyPair{Qt::Key_End, VK_END},
    KeyPair{Qt::Key_Home, VK_HOME},        KeyPair{Qt::Key_Left, VK_LEFT},
    KeyPair{Qt::Key_Up, VK_UP},            KeyPair{Qt::Key_Right, VK_RIGHT},
    KeyPair{Qt::Key_Down, VK_DOWN},        KeyPair{Qt::Key_Print, VK_SNAPSHOT},
    KeyPair{Qt::Key_Insert, VK_INSERT},    KeyPair{Qt::Key_Delete, VK_DELETE},
    KeyPair{Qt::Key_Help, VK_HELP},        KeyPair{Qt::Key_NumLock, VK_NUMLOCK},
    KeyPair{Qt::Key_ScrollLock, VK_SCROLL},
    // The punctuation keys of a US keyboard.
    KeyPair{Qt::Key_Semicolon, 0xBA},      KeyPair{Qt::Key_Equal, 0xBB},
    KeyPair{Qt::Key_Comma, 0xBC},          KeyPair{Qt::Key_Minus, 0xBD},
    KeyPair{Qt::Key_Period, 0xBE},         KeyPair{Qt::Key_Slash, 0xBF},
    KeyPair{Qt::Key_QuoteLeft, 0xC0},      KeyPair{Qt::Key_BracketLeft, 0xDB},
    KeyPair{Qt::Key_Backslash, 0xDC},      KeyPair{Qt::Key_BracketRight, 0xDD},
    KeyPair{Qt::Key_Apostrophe, 0xDE},
};

// Minus, period and slash are in the table above too; the keypad modifier tells which code is
// meant.
constexpr std::array kKeypad{
    KeyPair{Qt::Key_Asterisk, VK_MULTIPLY}, KeyPair{Qt::Key_Plus, VK_ADD},
    KeyPair{Qt::Key_Minus, VK_SUBTRACT},    KeyPair{Qt::Key_Period, VK_DECIMAL},
    KeyPair{Qt::Key_Slash, VK_DIVIDE},
};

}  // namespace

WORD VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<WORD>('A' + (key - Qt::Key_A));
    // Qt has one key for both places of a digit: Key_5 becomes VK_NUMPAD0 + 5 with the keypad
    // modifier and '5' without it.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<WORD>((keypad ? VK_NUMPAD0 : '0') + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
    // Searched first, or keypad minus would be found as the main keyboard's. A keypad key that is
    // not here, such as Enter, goes on to the general table.
    if (keypad)
        for (const auto& p : kKeypad)
            if (p.qt == key) return p.vk;
    for (const auto& p : kPairs)
        if (p.qt == key) return p.vk;
    return 0;
}

// The flag tells the caller to add the keypad modifier, without which '5' and VK_NUMPAD5 would
// both be plain Key_5. It is written on every path, so the pointer must not be null.
int QtKeyOf(WORD vk, bool* keypad) {
    *keypad = false;
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) { *keypad = true; return Qt::Key_0 + (vk - VK_NUMPAD0); }
    if (vk >= VK_F1 && vk < VK_F1 + 24) return Qt::Key_F1 + (vk - VK_F1);
    for (const auto& p : kKeypad)
        if (p.vk == vk) { *keypad = true; return p.qt; }
    for (const auto& p : kPairs)
        if (p.vk == vk) return p.qt;
    return 0;
}

}  // namespace Platform::Forms
