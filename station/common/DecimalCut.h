#pragma once
// Lengths as the status bar and the point readouts show them: the digits the
// user sees are those of the single-precision value, never rounded up.
#include "platform/system/text/AnsiString.h"

// The shortest fixed-notation text that reads back as the same float, cut
// (not rounded) after `decimals` digits behind its point; a whole value has
// no point and a zero no sign ("1234.567" from 1234.5678 with 3 decimals).
AnsiString CutDecimalText(float value, int decimals);
