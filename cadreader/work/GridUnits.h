#pragma once
// The display units of the work grid ("mill", "inch", "mm") as the files
// written from it take them: every file holds mils.
#include "platform/system/text/AnsiString.h"

namespace QzRdCad {

// The factor from the unit shown to mils; 1 for mils and any other text.
float MilsPerUnit(const AnsiString& unit);

}  // namespace QzRdCad
