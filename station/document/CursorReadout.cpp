/*
 * Builds the status-bar texts for one cursor position, with one conversion for both coordinates so
 * that they share unit and decimals.
 */
#include "station/document/CursorReadout.h"

#include "station/common/DecimalCut.h"
#include "station/common/LengthUnits.h"

namespace {

constexpr int kNoNet = -1;
constexpr int kMilsDecimals = 3;
constexpr int kMmDecimals = 4;

}  // namespace

CursorReadout FormatCursorReadout(int net, float x, float y, bool showNet, int unit) {
    const bool mm = unit == LengthUnit::Mm;
    const int decimals = mm ? kMmDecimals : kMilsDecimals;
    const auto shown = [&](float mils) {
        return CutDecimalText(static_cast<float>(ConvertLength(unit, true, mils)), decimals);
    };
    CursorReadout r;
    r.x = "X= " + shown(x);
    r.y = "Y= " + shown(y);
    r.net = "Net=";
    // For net -1 the text is a bare "Net=" when showNet is false and "Net=-1" when it is true.
    if (showNet || net != kNoNet) r.net += AnsiString(net);
    r.unit = mm ? "mm" : "mils";
    return r;
}
