#pragma once
// The leading name of a part name: the family that Extract and the renaming
// work on.
#include "platform/system/text/AnsiString.h"

namespace QzRdCad {

// The text up to, not including, its first digit, "-" or "."; the whole
// text when it has none. R12 gives R, TP-3 gives TP, 12 gives "".
AnsiString LeadingName(const AnsiString& text);

}  // namespace QzRdCad
