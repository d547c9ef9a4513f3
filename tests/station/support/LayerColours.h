#pragma once
// The colours the rendering tests give a board's layers, far apart so that a
// pixel tells which layer drew it: the first layer red, the middle ones
// green, the last blue.
#include "platform/graphics/Color.h"

namespace BoardFixture {

inline constexpr TColor kTopLayerColour = clRed;
inline constexpr TColor kMiddleLayerColour = clLime;
inline constexpr TColor kBottomLayerColour = clBlue;

}  // namespace BoardFixture
