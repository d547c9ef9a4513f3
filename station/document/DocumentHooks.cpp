// Calls of the board window into the menu Parts that are not built yet.
#include "station/document/Form2.h"

void TForm2::ShowCursorInfo(int, const AnsiString&, float, float, std::uint8_t) {}

// The menus of this edition: items hidden and disabled, shortcuts moved. The
// board window's menus do not exist yet.
void TForm2::ApplyEditionMenus() {}

// The display-layer menu and the layer count file come with their Parts.
void TForm2::UpdateLayerMenu() {}
void TForm2::LoadSaveLayerCount(bool) {}
