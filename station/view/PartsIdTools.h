#pragma once
// The parts-ID tools (declared in MouseTools.h) name the pins of one part:
// the pins picked by a drag or a click are ordered by the direction chosen on
// the hand palette and take consecutive parts IDs and one contents text.
#include "platform/graphics/Geometry.h"

class TForm2;

// The hand palette on `page` (TWireHand's pages) beside the gesture, with the
// selection rectangle kept on the view while it is open. The direction button
// pressed, -1 when cancelled; only a direction takes the palette's parts ID
// and contents into the window's numbering members.
int AskNumberingDirection(TForm2* form, int page);

// The palette's top-left corner on the screen, beside the gesture and inside
// the main window, else centred in it.
TPoint PlaceNumberingPalette(TForm2* form, int page);

// The palette's size on `page`, from its own buttons and panel.
TPoint NumberingPaletteSize(int page);
