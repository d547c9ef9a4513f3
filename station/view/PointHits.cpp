/*
 * Finds the point under a board position and words its readout. PointAt scans the array and gives
 * an index or -1, and PointInfoText turns one record into text. ViewedPointSide supplies the side
 * code that PointAt compares with each record.
 */
#include "station/view/PointHits.h"

#include "platform/system/text/Format.h"
#include "records/FieldCopy.h"
#include "station/common/DecimalCut.h"
#include "station/common/KeyInModes.h"
#include "station/common/LengthUnits.h"
#include "station/view/Geometry.h"

#include <cmath>

using BoardRecords::POINT_DATA;
using BoardRecords::PointShapeMask;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRound;

namespace {

// The value in the display unit, cut after one decimal in mils or two in mm.
AnsiString CutDisplayText(float mils, int unit) {
    return CutDecimalText(static_cast<float>(ConvertLength(unit, true, mils)), unit == LengthUnit::Mm ? 2 : 1);
}

}  // namespace

std::int16_t ViewedPointSide(int side) { return side <= 0 ? PointSideBottom : PointSideTop; }

int PointAt(const POINT_DATA* points, int count, std::int16_t pointSide, float x, float y) {
    if (!points) return -1;
    for (int i = 0; i < count; ++i) {
        const POINT_DATA& p = points[i];
        if (p.Side != pointSide || p.State == PointStateDeleted) continue;
        if (std::fabs(x - p.X) > p.PadHalfWidth || std::fabs(y - p.Y) > p.PadHalfHeight) continue;
        // A round pad passes the box test at its corners too: with half width 10, an offset of (8,
        // 8) is inside the box but about 11.3 from the centre, so it is rejected here.
        if ((p.Shape & PointShapeMask) == ShapeRound && PointDistance(p.X, p.Y, x, y) > p.PadHalfWidth) continue;
        return i;
    }
    return -1;
}

AnsiString PointInfoText(const POINT_DATA& point, int keyInMode, int side, int unit) {
    using namespace KeyInModes;
    int mode = keyInMode;
    // Resolved into one of the two plain modes first, so the switch needs no case for it.
    if (mode == DownUpD) mode = side > 0 ? Universal : Dedicated;
    switch (mode) {
    case Universal: return Platform::Format("X%.1f Y%.1f", point.FixtureX, point.FixtureY);
    case RealDistance:
    case PanelDistance:
        return "X" + CutDisplayText(point.FixtureX, unit) + " Y" + CutDisplayText(point.FixtureY, unit);
    case PartsId: return AnsiString(FieldText(point.PartsId));
    default: return AnsiString("Chnb=") + AnsiString(point.Chnb);
    }
}
