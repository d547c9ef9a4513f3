#pragma once
// The board window's Show Net items: "Close Show Net" shown and "View Net"
// (menu and pop-up) enabled while a net is marked, "Merge Net" shown while
// two different nets are. They are found by name; an item the window does
// not have is left out.
class TForm2;

void SetShowNetItems(TForm2& board, bool netMarked, bool twoNets);
