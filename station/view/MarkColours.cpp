#include "station/view/MarkColours.h"

#include "station/common/MarkColourSettings.h"

TColor LeaderLineColour(int markKind) {
    if (markKind == 1) return ReadMarkColourSettings().side2Line;
    return SmallViewMarkColour();
}

TColor SmallViewMarkColour() { return ReadMarkColourSettings().side1Line; }

TColor BoardViewMarkColour() { return ReadMarkColourSettings().drawMark; }
