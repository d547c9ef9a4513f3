#pragma once
// The parameter form's design colours: what its swatches show when it is
// built, and what its Default button sets again.
#include "platform/graphics/Color.h"

namespace ParaFormColours {

constexpr TColor Aps = clFuchsia;
constexpr TColor Parts = clYellow;
constexpr TColor PartsLocation = clWhite;
constexpr TColor Side1Line = clWhite;
constexpr TColor Side2Line = clFuchsia;
constexpr TColor Net1 = clYellow;
constexpr TColor Net2 = clLime;
constexpr TColor DrawMark = clRed;
constexpr TColor Print = clBlack;

}  // namespace ParaFormColours
