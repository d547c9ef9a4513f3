#pragma once
// The settings a key-in query is read with, taken from the Key In window and
// the parameter form's Key In page at the time of the query. A window that
// does not exist leaves its settings at their design state.
#include "platform/system/text/AnsiString.h"

// The parameter form's " Auto Reverse " choices.
enum class AutoReverse { None = 0, Horizontal = 1, Vertical = 2 };

struct KeyInSettings {
    AnsiString unitText;           // the unit label: "mils" or "mm"
    bool thousandths = false;      // "/1000": numbers typed in thousandths
    bool multiply = false;         // "* "
    bool divide = false;           // "/ "
    AnsiString factorText = "10";  // the factor combo box
    bool zoomNets = false;         // "Net": the view frames the marked nets
    bool zoomPart = false;         // "Parts ID": in mode 3 the view frames the part
    bool autoCreateNote = false;   // "Auto Create Note"
    AutoReverse autoReverse = AutoReverse::Horizontal;
};

KeyInSettings ReadKeyInSettings();

// The power of ten that "* " or "/ " scales typed coordinates by: the whole
// part of the factor's decimal logarithm, negated for "/ ". 0 (no scaling)
// without either box, and for a factor that is empty, zero or negative.
int KeyInScaleExponent(const KeyInSettings& settings);
