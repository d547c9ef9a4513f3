// The geometric link of a net comparison: which parts points lie on each APS
// point's pad, and which APS pads hold each parts point.
#include "station/document/Form2.h"
#include "station/repair/NetComparison.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using POINT_DATA = TForm2::POINT_DATA;
using POINT_LINK_DATA = TForm2::POINT_LINK_DATA;

constexpr float NoDistanceYet = -1.0f;

// A parts point's coordinate on the key axis, with its index. Kept sorted by
// key; equal keys keep ascending index order, so a walk meets them as filled.
struct KeyedPoint {
    float Key;
    int Index;
};

struct Axes {
    bool KeyOnX;
    float Key(const POINT_DATA& p) const { return KeyOnX ? p.X : p.Y; }
    float Cross(const POINT_DATA& p) const { return KeyOnX ? p.Y : p.X; }
};

// The longer spread of the parts points carries the index; equal spreads take Y.
Axes ChooseAxes(int partsCount, const POINT_DATA* partsPoints) {
    float minX = partsPoints[0].X, maxX = minX, minY = partsPoints[0].Y, maxY = minY;
    for (int i = 1; i < partsCount; ++i) {
        minX = std::min(minX, partsPoints[i].X);
        maxX = std::max(maxX, partsPoints[i].X);
        minY = std::min(minY, partsPoints[i].Y);
        maxY = std::max(maxY, partsPoints[i].Y);
    }
    return Axes{maxX - minX > maxY - minY};
}

std::vector<KeyedPoint> BuildIndex(int partsCount, const POINT_DATA* partsPoints, Axes axes) {
    std::vector<KeyedPoint> index;
    index.reserve(static_cast<std::size_t>(partsCount));
    for (int i = 0; i < partsCount; ++i) {
        const float key = axes.Key(partsPoints[i]);
        // A point without a place can lie on no pad; it would also break the order.
        if (std::isnan(key)) continue;
        index.push_back({key, i});
    }
    // Equal keys by index: the order of a stable sort, at the cost of a plain one.
    std::sort(index.begin(), index.end(), [](const KeyedPoint& a, const KeyedPoint& b) {
        return a.Key < b.Key || (a.Key == b.Key && a.Index < b.Index);
    });
    return index;
}

struct Window {
    float KeyLow, KeyHigh, CrossLow, CrossHigh;
};

}  // namespace

void LinkApsToParts(TForm2* board, int apsCount, int partsCount, POINT_DATA* apsPoints, POINT_DATA* partsPoints) {
    if (apsCount <= 0 || partsCount <= 0 || !NetComparison::UsablePoints(apsPoints) ||
        !NetComparison::UsablePoints(partsPoints)) return;
    if (board == nullptr || board->ApsPointLinks == nullptr || board->PartsPointLinks == nullptr) return;
    POINT_LINK_DATA* apsLinks = board->ApsPointLinks;
    POINT_LINK_DATA* partsLinks = board->PartsPointLinks;

    std::vector<float> bestDistance(static_cast<std::size_t>(partsCount), NoDistanceYet);
    std::fill(apsLinks, apsLinks + apsCount, POINT_LINK_DATA{});
    std::fill(partsLinks, partsLinks + partsCount, POINT_LINK_DATA{});

    const Axes axes = ChooseAxes(partsCount, partsPoints);
    const std::vector<KeyedPoint> index = BuildIndex(partsCount, partsPoints, axes);

    for (int a = 0; a < apsCount; ++a) {
        const POINT_DATA& aps = apsPoints[a];
        const bool round = (aps.Shape & BoardRecords::PointShapeMask) == BoardRecords::ShapeRound;
        const float hx = aps.PadHalfWidth;
        const float hy = round ? hx : static_cast<float>(aps.PadHalfHeight);
        const float xLow = aps.X - hx, xHigh = aps.X + hx;
        const float yLow = aps.Y - hy, yHigh = aps.Y + hy;
        const Window window = axes.KeyOnX ? Window{xLow, xHigh, yLow, yHigh} : Window{yLow, yHigh, xLow, xHigh};

        int matches = 0;
        int nearest = -1;
        float nearestDistance = 0;
        auto entry = std::lower_bound(index.begin(), index.end(), window.KeyLow,
                                      [](const KeyedPoint& e, float low) { return e.Key < low; });
        for (; entry != index.end() && !(entry->Key > window.KeyHigh); ++entry) {
            const POINT_DATA& part = partsPoints[entry->Index];
            const float cross = axes.Cross(part);
            if (!(cross >= window.CrossLow && cross <= window.CrossHigh)) continue;
            if (part.Side != aps.Side) continue;

            const double dx = double{part.X} - double{aps.X};
            const double dy = double{part.Y} - double{aps.Y};
            const auto d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
            const bool inside = round ? d <= hx : std::fabs(part.X - aps.X) <= hx && std::fabs(part.Y - aps.Y) <= hy;
            if (!inside) continue;

            POINT_LINK_DATA& partLink = partsLinks[entry->Index];
            float& best = bestDistance[static_cast<std::size_t>(entry->Index)];
            ++partLink.Count;
            if (best < 0 || best > d) {
                partLink.Net = aps.Net;
                partLink.Index = a;
                best = d;
            }
            if (matches++ == 0 || d < nearestDistance) {
                nearest = entry->Index;
                nearestDistance = d;
            }
        }
        if (matches > 0) apsLinks[a] = POINT_LINK_DATA{matches, partsPoints[nearest].Net, nearest};
    }
}
