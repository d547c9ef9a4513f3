#pragma once
// What the board window takes from the Key In window's state, answered in
// repair/, which keeps the window. Without that window each reads as unset.
#include "platform/system/text/AnsiString.h"

// The key-in mode of its mode label.
int KeyInMode();
// The mode's name, its mode label's hint; empty without the window.
AnsiString KeyInModeName();
// Its "Net" box: the overview shows the whole board.
bool KeyInWholeBoard();
// Its box that lets a typed letter in the board view open it.
bool KeyInOpensOnLetters();
