/*
 * Converts a length using the window's current DisplayUnit, in the direction toMm gives.
 */
#include "station/shell/Form1.h"
#include "station/common/LengthUnits.h"

long double TForm1::ConvertUnit(bool toMm, float value) const { return ConvertLength(DisplayUnit, toMm, value); }
