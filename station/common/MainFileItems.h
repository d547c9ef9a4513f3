#pragma once
// The main window's File menu items that the board window's own File menu
// follows. Null without the main window.
class TMenuItem;

// Open(External): the board window offers it while the main window does.
TMenuItem* MainInputGerberItem();
