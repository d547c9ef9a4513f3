#pragma once
// The coordinate group of the point dialogs, the X/Y dialog and the copy
// dialog: a length held in mils, shown in the display unit as an integer
// field, a decimal field and a sign box captioned "*-1", and read back from
// them. Texts only; CoordinateGroup.h puts them into the controls.
//
// Showing: ConvertForDisplay, then FractionText (which rounds the value
// half away from zero to the resolution's decimals), then IntegerText of the
// rounded value. The rounding works on the decimal digits of the value's
// shortest round-trip text, so 12.995 shows as 13 and 00 although the float
// is 12.99499988..., and no text ever takes an exponent (0.0015 is "0.0015").
// Reading back: TextToInt of the integer text (a negative result keeps the
// old value), plus FractionDigitsToReal of the decimal text, back to mils,
// negated when the sign box is checked.
#include "platform/system/text/AnsiString.h"

// The texts and the sign of one coordinate group.
struct CoordinateFields {
    AnsiString Integer;
    AnsiString Fraction;
    bool Negative = false;
    bool operator==(const CoordinateFields&) const = default;
};

// Resolution R: the fraction is rounded to 1/R (R = 10, 100 or 1000, that
// many decimals shown: 1, 2 or 3).
inline constexpr int kResolutionMm = 1000;
inline constexpr int kResolutionMils = 100;
// The X/Y dialog shows one decimal in mils.
inline constexpr int kResolutionXYMils = 10;

// Masks, widths and resolution of a coordinate group in one display unit.
struct CoordinateFieldStyle {
    const char* IntegerMask;
    int IntegerWidth;
    const char* FractionMask;
    int FractionWidth;
    int Resolution;
};

// The style of the point dialogs and of the add-point dialog: three decimals
// in mm, two in mils.
CoordinateFieldStyle PointCoordinateStyle(int unit);
// The style of the X/Y dialog: three decimals in mm, one in mils.
CoordinateFieldStyle XYCoordinateStyle(int unit);

// A length in mils toward the display unit (toDisplay) or a length in the
// display unit back to mils, rounded to single precision.
float ConvertForDisplay(int unit, bool toDisplay, float value);

// The decimal field's text of a value in the display unit; the value
// becomes the rounded one (integer part plus the rounded fraction).
AnsiString FractionText(float& value, int resolution);

// The integer field's text of a rounded value, and whether the sign box is
// to be checked.
AnsiString IntegerText(float value, bool& negative);

// A length in mils as its group shows it.
CoordinateFields ShowCoordinate(float mils, int unit, int resolution);

// The length in mils that the fields hold; false, leaving `mils` as it was,
// when the integer text does not convert.
bool ReadCoordinate(const CoordinateFields& fields, int unit, float& mils);

// The length in mils that the fields hold while they are typed: the trimmed
// integer text, ".", and the trimmed decimal text read through TextToReal.
float TypedCoordinate(const CoordinateFields& fields, int unit);
