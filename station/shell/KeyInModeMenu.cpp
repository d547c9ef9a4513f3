/*
 * Hands out the main window's ApsModePopupMenu, or null while Form1 is not set.
 */
#include "station/common/KeyInModeMenu.h"

#include "station/shell/Form1.h"

TPopupMenu* KeyInModeMenu() { return Form1 ? Form1->ApsModePopupMenu : nullptr; }
