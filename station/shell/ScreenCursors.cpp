// The program's own cursors, registered with the screen at start: the shift
// tools show the first while an area is chosen and the second while a
// reference is chosen. 'X' black, 'o' white, anything else see-through.
#include "platform/forms/Application.h"
#include "station/shell/Form1.h"
#include "station/view/ShiftGesture.h"

namespace {

// A cross in a dashed frame: the area is chosen, a reference comes next.
const std::vector<std::string> kAreaCursor = {
    ".......oXo.......",
    ".oooooooXooooooo.",
    ".oXXoXXoXXoXXoXo.",
    ".oXoooooXoooooXo.",
    ".ooo...oXo...ooo.",
    ".oXo...oXo...oXo.",
    ".oXo...oXo...oXo.",
    "ooooooooXoooooooo",
    "XXXXXXXXXXXXXXXXX",
    "ooXoooooXoooooXoo",
    ".ooo...oXo...ooo.",
    ".oXo...oXo...oXo.",
    ".oXo...oXo...oXo.",
    ".oooooooXooooooo.",
    ".oXXoXXoXXoXXoXo.",
    ".oooooooXooooooo.",
    ".......oXo.......",
};

// A cross on a ring: the reference is held, the target click comes next.
const std::vector<std::string> kReferenceCursor = {
    "........ooo......",
    "........oXo......",
    ".....oooXXXooo...",
    "....oXXooXooXXo..",
    "...oXo..oXo..oXo.",
    "...oXo..oXo..oXo.",
    "..oXo...oXo...oXo",
    "ooooooooXXXoooooo",
    "oXXXXXXXXXXXXXXXo",
    "ooooooooXXXoooooo",
    "..oXo...oXo...oXo",
    "...oXo..oXo..oXo.",
    "...oXo..oXo..oXo.",
    "....oXXooXooXXo..",
    ".....oooXXXooo...",
    "........oXo......",
    "........ooo......",
};

constexpr int kHotSpot = 8;

}  // namespace

void TForm1::LoadScreenCursors() {
    Screen->DefineCursor(kShiftAreaCursor, kAreaCursor, kHotSpot, kHotSpot);
    Screen->DefineCursor(kShiftReferenceCursor, kReferenceCursor, kHotSpot, kHotSpot);
}
