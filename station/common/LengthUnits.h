#pragma once
// Lengths are held in mils; the display unit (TForm1::DisplayUnit) shows
// and takes them in mils or in millimetres.
namespace LengthUnit {

inline constexpr int Mils = 0;
inline constexpr int Mm = 1;

}  // namespace LengthUnit

// A length in mils as shown in `unit` (toDisplay) or a length typed in
// `unit` back in mils, in extended precision. The factor is the single-
// precision 0.0254 mm per mil, as the stored values are single precision.
long double ConvertLength(int unit, bool toDisplay, float value);
