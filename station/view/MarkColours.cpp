/*
 * Each call reads the mark colour settings again and picks one field, so nothing is kept here
 * between draws.
 */
#include "station/view/MarkColours.h"

#include "station/common/MarkColourSettings.h"
#include "station/view/MarkKind.h"

TColor LeaderLineColour(int markKind) {
    if (markKind == MarkBottomSide) return ReadMarkColourSettings().side2Line;
    return SmallViewMarkColour();
}

TColor SmallViewMarkColour() { return ReadMarkColourSettings().side1Line; }

TColor BoardViewMarkColour() { return ReadMarkColourSettings().drawMark; }
