// The pad and line tests of the check compile, and the grid that finds the
// records that may hold a point.
#include "station/repair/CheckCompile.h"
#include "station/view/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CheckCompile {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageShapeMask;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;

namespace {

// Boxes are grown by this much and by a millionth of the coordinates, more
// than the rounding of the exact tests can move a point.
constexpr double BoxMargin = 1;
constexpr double RotationMargin = 4;
constexpr double RelativeMargin = 1e-6;
// A turned pad is turned about its centre cut to whole mils, which an int holds.
constexpr double WholeMilLimit = 2147483647.0;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr PointCompile::Bounds Everywhere{-Infinity, -Infinity, Infinity, Infinity};

bool Finite(const IMAGE_OBJ_DATA& r) {
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.X2) && std::isfinite(r.Y2);
}

double Slack(double a, double b) { return BoxMargin + RelativeMargin * (std::fabs(a) + std::fabs(b)); }

}  // namespace

PointCompile::Bounds PadBox(const IMAGE_OBJ_DATA& pad) {
    if ((pad.Shape & ImageShapeMask) != ShapeRotatedRectangle) {
        // A record that is not finite holds no point; its box is empty.
        const double slack = Slack(pad.X, pad.Y);
        return {double{pad.X} - pad.SizeX - slack, double{pad.Y} - pad.SizeY - slack,
                double{pad.X} + pad.SizeX + slack, double{pad.Y} + pad.SizeY + slack};
    }
    // A turned pad holds points within its half diagonal of its centre.
    if (!Finite(pad) || std::fabs(pad.X) >= WholeMilLimit || std::fabs(pad.Y) >= WholeMilLimit) return Everywhere;
    const double halfDiagonal = std::hypot(static_cast<double>(pad.SizeX), static_cast<double>(pad.SizeY));
    const double reach = halfDiagonal + RotationMargin + Slack(pad.X, pad.Y);
    return {pad.X - reach, pad.Y - reach, pad.X + reach, pad.Y + reach};
}

PointCompile::Bounds LineBox(const IMAGE_OBJ_DATA& line) {
    // The segment test of a line that is not finite is not bounded by its ends.
    if (!Finite(line)) return Everywhere;
    const double reach = std::min(line.SizeX, line.SizeY) + Slack(line.X, line.Y) + Slack(line.X2, line.Y2);
    return {std::min(line.X, line.X2) - reach, std::min(line.Y, line.Y2) - reach, std::max(line.X, line.X2) + reach,
            std::max(line.Y, line.Y2) + reach};
}

bool PadHolds(const IMAGE_OBJ_DATA& pad, float x, float y) {
    const std::int16_t shape = pad.Shape & ImageShapeMask;
    if (shape == ShapeRotatedRectangle) RotatePadRect(pad, x, y);
    const double dx = double{x} - pad.X;
    const double dy = double{y} - pad.Y;
    if (!(std::fabs(dx) < pad.SizeX && std::fabs(dy) < pad.SizeY)) return false;
    return shape != ShapeRound || std::sqrt(dx * dx + dy * dy) <= pad.SizeX;
}

bool LineHolds(const IMAGE_OBJ_DATA& line, float x, float y) {
    return PointNearSegment(line.X, line.Y, line.X2, line.Y2, x, y, std::min(line.SizeX, line.SizeY));
}

CopperTest::CopperTest(const TForm2& board, bool searchInterior, PointCompile::Scan scan)
    : image_(board.TopImage), count_(board.TopImage ? std::max(board.TopImageCount, 0) : 0),
      searchInterior_(searchInterior), scan_(scan) {
    if (scan != PointCompile::Scan::Indexed) return;
    for (int i = 0; i < count_; ++i) {
        const IMAGE_OBJ_DATA& r = image_[i];
        if (searchInterior_ && r.Net <= 0) continue;
        if (r.Kind == ImageKindFlash) {
            pads_.push_back(i);
            padBoxes_.push_back(PadBox(r));
        } else if (r.Kind == ImageKindLine) {
            lines_.push_back(i);
            lineBoxes_.push_back(LineBox(r));
        }
    }
    padGrid_.Build(padBoxes_);
    lineGrid_.Build(lineBoxes_);
}

bool CopperTest::Holds(float x, float y) const {
    // A point that is not finite has no cell of its own.
    if (scan_ != PointCompile::Scan::Indexed || !std::isfinite(x) || !std::isfinite(y)) return HoldsPlain(x, y);
    for (const std::int32_t i : padGrid_.At(x, y))
        if (padBoxes_[i].Holds(x, y) && PadHolds(image_[pads_[i]], x, y)) return true;
    for (const std::int32_t i : lineGrid_.At(x, y))
        if (lineBoxes_[i].Holds(x, y) && LineHolds(image_[lines_[i]], x, y)) return true;
    return false;
}

bool CopperTest::HoldsPlain(float x, float y) const {
    auto takes = [&](const IMAGE_OBJ_DATA& r, std::int16_t kind) {
        return r.Kind == kind && !(searchInterior_ && r.Net <= 0);
    };
    for (int i = 0; i < count_; ++i)
        if (takes(image_[i], ImageKindFlash) && PadHolds(image_[i], x, y)) return true;
    for (int i = 0; i < count_; ++i)
        if (takes(image_[i], ImageKindLine) && LineHolds(image_[i], x, y)) return true;
    return false;
}

}  // namespace CheckCompile
