#include "station/view/PointHits.h"

#include "platform/system/Format.h"
#include "station/document/FieldCopy.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/LengthUnits.h"
#include "station/view/Geometry.h"

#include <charconv>
#include <cmath>
#include <string>

using namespace BoardRecords;

namespace {

// The shortest text of the value in the display unit, cut (not rounded)
// after `decimals` decimals; a whole number has no point.
AnsiString CutDisplayText(float mils, int unit) {
    const auto shown = static_cast<float>(ConvertLength(unit, true, mils));
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, shown, std::chars_format::fixed).ptr;
    std::string s(text, end);
    const std::size_t point = s.rfind('.');
    const std::size_t decimals = unit == LengthUnit::Mm ? 2 : 1;
    if (point != std::string::npos && s.size() > point + 1 + decimals) s.resize(point + 1 + decimals);
    return AnsiString(s);
}

}  // namespace

std::int16_t ViewedPointSide(int side) { return side <= 0 ? PointSideBottom : PointSideTop; }

int PointAt(const POINT_DATA* points, int count, std::int16_t pointSide, float x, float y) {
    if (!points) return -1;
    for (int i = 0; i < count; ++i) {
        const POINT_DATA& p = points[i];
        if (p.Side != pointSide || p.State == PointStateDeleted) continue;
        if (std::fabs(x - p.X) > p.PadHalfWidth || std::fabs(y - p.Y) > p.PadHalfHeight) continue;
        if ((p.Shape & PointShapeMask) == ShapeRound && PointDistance(p.X, p.Y, x, y) > p.PadHalfWidth) continue;
        return i;
    }
    return -1;
}

AnsiString PointInfoText(const POINT_DATA& point, int keyInMode, int side, int unit) {
    using namespace KeyInModes;
    int mode = keyInMode;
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
