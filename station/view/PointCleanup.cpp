/*
 * Marks points that are redundant or carry no part name, without moving or erasing a record. The
 * marks go into the State field as the walk runs, so a point marked early no longer counts as a
 * partner later and the result depends on the array order. The double and cover rules compare live
 * points of one side and net, the latter through boxes built from CoverReach; the name rule looks
 * at each point alone.
 */
#include "station/view/PointCleanup.h"

#include "records/FieldCopy.h"
#include "station/view/Geometry.h"
#include "station/view/Truncate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

using BoardRecords::POINT_DATA;

namespace {

using Ext = long double;

// Points closer than this on one net are one point entered twice.
constexpr float kDoubleDistance = 2.0f;
constexpr int kDegreesPerTurn = 360;
constexpr int kDegreesPerHalfTurn = 180;
// The sides a clean-up walks, in this order; points on both sides stay.
constexpr std::int16_t kCleanedSides[] = {BoardRecords::PointSideTop, BoardRecords::PointSideBottom};

bool Deleted(const POINT_DATA& p) { return p.State == BoardRecords::PointStateDeleted; }

// 1 when the point was live and is marked now.
int Mark(POINT_DATA& p) {
    if (Deleted(p)) return 0;
    p.State = BoardRecords::PointStateDeleted;
    return 1;
}

bool Partners(const POINT_DATA& a, const POINT_DATA& b) { return a.Side == b.Side && a.Net == b.Net && !Deleted(b); }

struct PadBox {
    Ext left, bottom, right, top;
    // Enough for comparing sizes, as both boxes leave out the same factor of 4. The product is
    // formed in long long so that large reaches do not overflow an int.
    long long area;   // a quarter of the box: the product of the reaches

    // The edges count as inside here, but not in StrictlyInside, so two identical boxes hold each
    // other's centre and neither lies inside the other.
    bool Holds(const POINT_DATA& p) const { return p.X >= left && p.X <= right && p.Y >= bottom && p.Y <= top; }
    bool StrictlyInside(const PadBox& outer) const {
        return left > outer.left && right < outer.right && bottom > outer.bottom && top < outer.top;
    }
};

PadBox BoxOf(const POINT_DATA& p) {
    const PadReach r = CoverReach(p);
    return {Ext{p.X} - r.x, Ext{p.Y} - r.y, Ext{p.X} + r.x, Ext{p.Y} + r.y, static_cast<long long>(r.x) * r.y};
}

}  // namespace

PadReach CoverReach(const POINT_DATA& point) {
    if ((point.Shape & BoardRecords::PointShapeMask) != BoardRecords::ShapeRotatedRectangle)
        return {point.PadHalfWidth, point.PadHalfHeight};
    int r = point.Rotation;
    // One turn at most is taken off, then angles above 180 become negative: 400 gives 40, and 270
    // gives -90.
    if (r > kDegreesPerTurn) r -= kDegreesPerTurn;
    if (r > kDegreesPerHalfTurn) r -= kDegreesPerTurn;
    const Ext a = r * std::numbers::pi_v<Ext> / kDegreesPerHalfTurn;
    const Ext c = std::cos(a);
    const Ext s = std::sin(a);
    Ext reachX = 0;
    Ext reachY = 0;
    for (const int sx : {-1, 1}) {
        for (const int sy : {-1, 1}) {
            const Ext x = static_cast<Ext>(sx) * point.PadHalfWidth;
            const Ext y = static_cast<Ext>(sy) * point.PadHalfHeight;
            // Corners come in opposite pairs, so the largest value is the reach both ways. Half
            // sizes of 30 and 10 turned by 45 degrees reach 40 * 0.7071 = 28.28 on both axes,
            // which becomes 28.
            reachX = std::max(reachX, x * c - y * s);
            reachY = std::max(reachY, x * s + y * c);
        }
    }
    return {TruncToInt(reachX), TruncToInt(reachY)};
}

int MarkDoublePoints(POINT_DATA* points, int count) {
    if (!points) return 0;
    int marked = 0;
    for (const std::int16_t side : kCleanedSides) {
        for (int j = 0; j < count; ++j) {
            POINT_DATA& pj = points[j];
            if (pj.Side != side || Deleted(pj)) continue;
            for (int i = 0; i < count; ++i) {
                POINT_DATA& pi = points[i];
                if (i == j || !Partners(pj, pi)) continue;
                // A distance of exactly 2 still counts as double.
                if (PointDistance(pj.X, pj.Y, pi.X, pi.Y) > kDoubleDistance) continue;
                // Only the half width decides. With 8 against 10 the point j goes, and the walk
                // must stop there so that a removed point removes no others; with equal widths j
                // stays and i goes.
                if (pj.PadHalfWidth < pi.PadHalfWidth) {
                    marked += Mark(pj);
                    break;
                }
                marked += Mark(pi);
            }
        }
    }
    return marked;
}

int MarkCoverPoints(POINT_DATA* points, int count) {
    if (!points) return 0;
    int marked = 0;
    for (const std::int16_t side : kCleanedSides) {
        for (int j = 0; j < count; ++j) {
            POINT_DATA& pj = points[j];
            if (pj.Side != side || Deleted(pj)) continue;
            // The reference stays the box j had when its turn came, even once
            // j itself goes.
            const PadBox reference = BoxOf(pj);
            for (int i = 0; i < count; ++i) {
                POINT_DATA& pi = points[i];
                if (i == j || !Partners(pj, pi) || !reference.Holds(pi)) continue;
                const PadBox other = BoxOf(pi);
                if (other.StrictlyInside(reference)) marked += Mark(pi);
                else if (reference.StrictlyInside(other)) marked += Mark(pj);
                else if (other.area > reference.area) {
                    // Neither box encloses the other and i's is larger. Reaches of 10 by 20 (200)
                    // against 15 by 15 (225) at one centre remove j; if j's centre is off i's pad,
                    // both stay.
                    if (other.Holds(pj)) marked += Mark(pj);
                } else {
                    // Equal areas end here too, so of two identical pads the one whose turn came
                    // first stays.
                    marked += Mark(pi);
                }
            }
        }
    }
    return marked;
}

int MarkNoPartIdPoints(POINT_DATA* points, int count) {
    if (!points) return 0;
    int marked = 0;
    for (int i = 0; i < count; ++i) {
        const std::string_view name = FieldText(points[i].PartsId);
        // Two equals signs anywhere in the name are enough, so a longer run of them matches as
        // well.
        if (name.empty() || name.find("==") != std::string_view::npos) marked += Mark(points[i]);
    }
    return marked;
}
