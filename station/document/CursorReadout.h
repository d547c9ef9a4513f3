#pragma once
// The cursor readout of the main window's status bar: the position in the
// display unit, the net and the unit's name, as texts.
#include "platform/system/text/AnsiString.h"

struct CursorReadout {
    AnsiString x;      // "X= " and the value
    AnsiString y;      // "Y= " and the value
    AnsiString net;    // "Net=", with the number unless it is -1 and not asked for
    AnsiString unit;   // "mils" or "mm"
    bool operator==(const CursorReadout&) const = default;
};

// x and y are in mils; `unit` is the display unit. The values are cut, not
// rounded, after 3 decimals in mils and 4 in mm; a whole value has no point.
CursorReadout FormatCursorReadout(int net, float x, float y, bool showNet, int unit);
