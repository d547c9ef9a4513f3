#pragma once
// What the board view takes from the Key In window's state.

// The key-in mode of its mode label, 0 while there is no Key In window.
int KeyInMode();
// Its "Net" box: the overview shows the whole board.
bool KeyInWholeBoard();
