// Board window calls whose work this edition does not do yet. Each returns
// at once: no control, setting or file changes.
#include "station/document/Form2.h"

// The cursor readout of the main window's status bar (position, net, unit):
// the panels stay as they are.
void TForm2::ShowCursorInfo(int, const AnsiString&, float, float, std::uint8_t) {}

// The edition's changes to the board window's menus (items hidden or
// disabled, shortcuts moved): the menus keep their design state.
void TForm2::ApplyEditionMenus() {}

// The display-layer items of the View menu and the board's layer-count file
// ("LayerCnt.ini"): the items keep their design state and the file is
// neither read nor written.
void TForm2::UpdateLayerMenu() {}
void TForm2::LoadSaveLayerCount(bool) {}
