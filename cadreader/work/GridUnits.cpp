/*
 * Matches the unit text exactly, case included: 2 inch becomes 2000.
 */
#include "cadreader/work/GridUnits.h"

namespace QzRdCad {

float MilsPerUnit(const AnsiString& unit) {
    if (unit == "mm") return 39.37008f;
    if (unit == "inch") return 1000.0f;
    return 1.0f;
}

}  // namespace QzRdCad
