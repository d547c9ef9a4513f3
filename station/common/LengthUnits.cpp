#include "station/common/LengthUnits.h"

namespace {

// Millimetres per mil, held in single precision as the stored values are.
constexpr float kMmPerMil = 0.0254f;

}  // namespace

long double ConvertLength(int unit, bool toDisplay, float value) {
    if (unit != LengthUnit::Mm) return value;
    if (toDisplay) return static_cast<long double>(value) * kMmPerMil;
    return static_cast<long double>(value) / kMmPerMil;
}
