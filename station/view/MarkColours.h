#pragma once
// The colours of the marks from the parameter dialog; without the dialog
// their design colours.
#include "platform/graphics/Color.h"

// Shape13 for a bottom-side mark, Shape12 for any other (MarkKind.h).
TColor LeaderLineColour(int markKind);
// Shape12: the symbol in the overview and the zoom windows.
TColor SmallViewMarkColour();
// DrawMarkShape: the symbol in the board view.
TColor BoardViewMarkColour();
