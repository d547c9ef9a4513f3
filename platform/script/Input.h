#pragma once
// Simulated user input for tests: the events go through the window system's
// path (the controls' event translation, key preview, default buttons), as a
// user's keys and clicks would.
#include "platform/forms/Control.h"
#include "platform/system/text/AnsiString.h"

#include <string>
#include <vector>

class TBitmap;
class TForm;
class TMenuItem;

namespace Script {
// A key press and release on the control (VK_* codes).
void pressKey(TWinControl* target, WORD key, TShiftState shift = {});
// A key press and release where the keyboard's focus is, whichever widget
// of a control holds it (a page control's tabs); false when none has it.
bool pressFocusedKey(WORD key, TShiftState shift = {});
// Each character typed in turn (printable single-byte characters).
void typeText(TWinControl* target, const AnsiString& text);
// Text entered through the input method (UTF-8), as a user types Japanese.
void typeScreenText(TWinControl* target, const std::string& utf8);
// The window system asks the form's window to close, as its title-bar close
// button does; the form's close rules decide.
void closeWindow(TForm* form);
// A left click at a point of the control's client area.
void clickAt(TControl* target, int x, int y);
void doubleClickAt(TControl* target, int x, int y);

// Whether the user can reach the form's window now: it is shown and no modal
// window that does not own it blocks it.
bool screenReachable(const TForm& form);
// Whether the modal window on top (a modal form, a box, a common dialog)
// is the active window with one of its controls holding the keys: what a
// user waits for before answering it by keys.
bool modalWindowHoldsTheKeys();
// The user turns to another program: no window of this one is active.
void leaveProgram();
// The window system asks the modal window on top to close, as its close
// button does; false when none is shown.
bool closeTopModalWindow();
// What the screen shows for the control, in UTF-8: a form's title, a label's,
// button's or panel's caption, an edit's or a memo's text.
std::string screenText(const TControl& control);
// Whether a button, check box (a grayed one is not), radio button or speed
// button shows checked or pressed.
bool screenChecked(const TControl& control);
// The rows a list box or combo box shows, or a radio group's buttons, in UTF-8.
std::vector<std::string> screenItems(const TControl& control);
// The captions a form's menu bar shows, in UTF-8 (with "&" as given).
std::vector<std::string> screenMenuBar(const TForm& form);
// Opens the item's sub-menu as a user would (its OnClick runs first) and
// returns what it shows: each visible entry's text, a shortcut after a tab,
// "-" for a separator, and "[x] " before a checked entry; then closes it.
std::vector<std::string> openMenu(TMenuItem* item);
// The entries of the pop-up menu the screen shows, as openMenu gives them;
// empty when none is open.
std::vector<std::string> screenPopupMenu();
// What the screen shows for the control, as pixels of its size (children and
// what shows through from below included).
void screenPixels(const TControl& control, TBitmap* into);
// The lines a rich edit shows, each as runs of text (UTF-8) in one colour.
struct ScreenRun {
    std::string text;
    TColor color;
    bool operator==(const ScreenRun&) const = default;
};
using ScreenLine = std::vector<ScreenRun>;
std::vector<ScreenLine> screenRuns(const TControl& richEdit);
// How many lines a text box's vertical scroll bar takes the view across:
// the lines it scrolls by and the lines of a page.
int screenScrollLines(const TControl& textBox);
// The same runs with the pixel size of their characters as drawn.
struct ScreenFontRun {
    std::string text;
    TColor color;
    int pixelSize;
    bool operator==(const ScreenFontRun&) const = default;
};
std::vector<std::vector<ScreenFontRun>> screenFontRuns(const TControl& richEdit);
}  // namespace Script
