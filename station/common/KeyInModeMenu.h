#pragma once
// The main window's key-in mode menu, the popup of its mode button, which the
// Key In window's mode label offers too. Null without the main window.
class TPopupMenu;

TPopupMenu* KeyInModeMenu();
