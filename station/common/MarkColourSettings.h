#pragma once
// The mark colours kept in the parameter form; their design colours when the
// form or its swatch does not exist.
#include "platform/graphics/Color.h"
#include "station/common/ParaFormColours.h"

struct MarkColourSettings {
    TColor side1Line = ParaFormColours::Side1Line;  // Shape12
    TColor side2Line = ParaFormColours::Side2Line;  // Shape13
    TColor drawMark = ParaFormColours::DrawMark;    // DrawMarkShape
};

MarkColourSettings ReadMarkColourSettings();
