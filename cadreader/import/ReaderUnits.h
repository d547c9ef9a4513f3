#pragma once
// The file units of the CAD readers: the number of mils in one unit of the
// file, and the unit in force while a reader runs. Each reader sets its own
// default at its start and changes it from the unit statements of its file;
// coordinates are multiplied by the factor of the unit in force.
#include <string_view>

namespace QzRdCad {

namespace Unit {
inline constexpr int TenThousandthInch = 0;
inline constexpr int Mil = 1;
inline constexpr int Inch = 2;
inline constexpr int Micrometre = 3;
inline constexpr int HundredthMillimetre = 4;
inline constexpr int TenthMillimetre = 5;
inline constexpr int Millimetre = 6;
inline constexpr int HundredthMil = 7;
inline constexpr int ThousandthMil = 8;
inline constexpr int TenthMicrometre = 9;
inline constexpr int Count = 10;
}  // namespace Unit

extern const float UnitFactors[Unit::Count];
extern int UnitIndex;

// The factor of the unit in force.
float CurrentUnitFactor();

// The unit a "UNIT" line of a MENTOR or ZUKEN file names (upper-cased):
// inches, millimetres, else mils.
int UnitNamedIn(std::string_view line);

}  // namespace QzRdCad
