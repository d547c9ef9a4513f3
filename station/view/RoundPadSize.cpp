#include "station/view/RoundPadSize.h"

#include "records/FieldCopy.h"

using BoardRecords::POINT_DATA;

namespace {

// A shape word of 0 comes from imports that name no aperture: a round pad.
constexpr std::int16_t kUnnamedShape = 0;

}  // namespace

int SetRoundPadSize(POINT_DATA* points, int count, std::int16_t side, float size) {
    if (!points) return 0;
    const std::int16_t half = TruncToInt16(size);
    int changed = 0;
    for (int i = 0; i < count; ++i) {
        POINT_DATA& p = points[i];
        if (p.Side != side || (p.Shape != kUnnamedShape && p.Shape != BoardRecords::ShapeRound)) continue;
        p.PadHalfWidth = half;
        p.PadHalfHeight = half;
        ++changed;
    }
    return changed;
}
