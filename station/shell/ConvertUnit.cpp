#include "station/shell/Form1.h"

namespace {

// Millimetres per mil, held in single precision as the stored values are.
constexpr float kMmPerMil = 0.0254f;

}  // namespace

long double TForm1::ConvertUnit(bool toMm, float value) const {
    if (DisplayUnit != 1) return value;
    if (toMm) return static_cast<long double>(value) * kMmPerMil;
    return static_cast<long double>(value) / kMmPerMil;
}
