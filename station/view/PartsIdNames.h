#pragma once
// The parts-ID rules shared by the numbering tools: which names are no names
// and which name follows another.
#include "platform/system/text/AnsiString.h"

// A name holding "==" stands for "no parts ID": written unchanged, never
// counted on and given no pin suffix.
bool IsNoPartName(const AnsiString& name);

// The parts ID after `name`: the digits after the last "." (or, when there
// is none past the first character, the last "-") are counted on, the first
// digit run onward read as one number: U1-1 -> U1-2, C10.9 -> C10.10,
// J1-A5 -> J1-A6, U3-07 -> U3-8. A name without such a delimiter or without a
// digit after it stays as it is. `transistor` (the Transistor numbering
// style) first cycles a pin letter after the delimiter, E -> B -> C -> E and
// e -> b -> c -> e, dropping what follows the letter. A digit run too long
// for a number is counted on as text (...999 -> ...1000).
AnsiString NextPartName(const AnsiString& name, bool transistor);
