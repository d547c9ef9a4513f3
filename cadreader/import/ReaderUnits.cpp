/*
 * Keeps the table of mils per file unit and the global index that selects the factor in force.
 */
#include "cadreader/import/ReaderUnits.h"

#include "cadreader/import/ReaderTokens.h"

#include <stdexcept>

namespace QzRdCad {

// Rows follow the order of the Unit constants; at index 6, 2.54 mm becomes about 100 mils.
const float UnitFactors[Unit::Count] = {
    0.1f,          // 0.0001 inch
    1.0f,          // mil
    1000.0f,       // inch
    0.03937008f,   // micrometre
    0.3937008f,    // 0.01 mm
    3.937008f,     // 0.1 mm
    39.37008f,     // mm
    0.01f,         // 0.01 mil
    0.001f,        // 0.001 mil
    0.003937008f,  // 0.1 micrometre
};

int UnitIndex = Unit::TenThousandthInch;

float CurrentUnitFactor() {
    if (UnitIndex < 0 || UnitIndex >= Unit::Count) throw std::out_of_range("no such file unit");
    return UnitFactors[UnitIndex];
}

int UnitNamedIn(std::string_view line) {
    // Tested first, so a line holding both "INCH" and "MM" means inches.
    if (Holds(line, "INCH")) return Unit::Inch;
    if (Holds(line, "MM") || Holds(line, "MILIMET")) return Unit::Millimetre;
    return Unit::Mil;
}

}  // namespace QzRdCad
