/*
 * Decides whether a point lies in a polygon by sending a slightly tilted ray out past the
 * polygon's box and counting where it meets the edges. PointInPolygon first rejects points well
 * outside the box, then hands the ray and each edge within its reach to SegmentsIntersect. That
 * classifies both segments by direction, solves for the meeting point of their lines and accepts
 * it when it lies in both segments' boxes. Distinct meeting points are collected, and an odd
 * number means inside.
 */
#include "station/document/Form2.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

enum class SegmentKind { Vertical, Horizontal, Sloped };

// Slope and intercept are used only for Sloped; the other kinds are solved from an end point's
// coordinate.
struct SegmentLine {
    SegmentKind kind = SegmentKind::Sloped;
    double slope = 0;
    double intercept = 0;
};

constexpr double kFlat = 1e-10;
constexpr double kSame = 0.00001;

SegmentLine Classify(double x1, double y1, double x2, double y2) {
    SegmentLine line;
    // Tested before the slope is formed, so that nothing is divided by zero; a segment of zero
    // length also counts as vertical.
    if (std::fabs(x2 - x1) <= kFlat) {
        line.kind = SegmentKind::Vertical;
        return line;
    }
    line.slope = (y2 - y1) / (x2 - x1);
    if (std::fabs(line.slope) < kFlat) {
        line.kind = SegmentKind::Horizontal;
        return line;
    }
    line.intercept = y1 - x1 * line.slope;
    return line;
}

bool InBox(double x, double y, double x1, double y1, double x2, double y2) {
    return x >= std::fmin(x1, x2) && x <= std::fmax(x1, x2) && y >= std::fmin(y1, y2) && y <= std::fmax(y1, y2);
}

}  // namespace

bool TForm2::SegmentsIntersect(double& outX, double& outY, double a1X, double a1Y, double a2X, double a2Y,
                               double b1X, double b1Y, double b2X, double b2Y) {
    const SegmentLine a = Classify(a1X, a1Y, a2X, a2Y);
    const SegmentLine b = Classify(b1X, b1Y, b2X, b2Y);
    using K = SegmentKind;
    if (a.kind == b.kind && a.kind != K::Sloped) return false;
    double x = 0;
    double y = 0;
    if (a.kind == K::Horizontal && b.kind == K::Vertical) {
        x = b1X;
        y = a1Y;
    } else if (a.kind == K::Horizontal) {
        y = a1Y;
        x = (y - b.intercept) / b.slope;
    } else if (a.kind == K::Vertical && b.kind == K::Horizontal) {
        x = a1X;
        y = b1Y;
    } else if (a.kind == K::Vertical) {
        x = a1X;
        y = b.slope * x + b.intercept;
    } else if (b.kind == K::Horizontal) {
        y = b1Y;
        x = (y - a.intercept) / a.slope;
    } else if (b.kind == K::Vertical) {
        x = b1X;
        y = a.slope * x + a.intercept;
    } else if (std::fabs(a.slope - b.slope) >= kFlat) {
        x = (b.intercept - a.intercept) / (a.slope - b.slope);
        y = a.slope * x + a.intercept;
    } else {
        if (std::fabs(a1Y - (b.intercept + b.slope * a1X)) >= kSame) return false;
        // One line: the middle of B stands for the meeting point.
        outX = (b1X + b2X) / 2;
        outY = (b1Y + b2Y) / 2;
        return true;
    }
    // Written even when the boxes then refuse the point, so the outputs count only when the result
    // is true.
    outX = x;
    outY = y;
    return InBox(x, y, a1X, a1Y, a2X, a2Y) && InBox(x, y, b1X, b1Y, b2X, b2Y);
}

bool TForm2::PointInPolygon(const double (*vertices)[2], int count, double x, double y) {
    if (!vertices || count <= 0) return false;
    double minX = vertices[0][0], maxX = vertices[0][0];
    double minY = vertices[0][1], maxY = vertices[0][1];
    for (int i = 1; i < count; ++i) {
        minX = std::fmin(minX, vertices[i][0]);
        maxX = std::fmax(maxX, vertices[i][0]);
        minY = std::fmin(minY, vertices[i][1]);
        maxY = std::fmax(maxY, vertices[i][1]);
    }
    if (minX - 5 > x || x > maxX + 5 || minY - 5 > y || y > maxY + 5) return false;

    // An edge adds at most one crossing, so this reserve covers the whole loop; when it fails the
    // answer is false.
    std::vector<std::pair<double, double>> crossings;
    try {
        crossings.reserve(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return false;
    }

    // The ray leaves towards the nearer side, one unit up so that it does not
    // run along a horizontal edge.
    const double farX = std::fabs(x - maxX) >= std::fabs(x - minX) ? minX - 10 : maxX + 10;
    const double rayY = y + 1;
    const double rayLow = std::fmin(x, farX);
    const double rayHigh = std::fmax(x, farX);
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const double x1 = vertices[i][0], y1 = vertices[i][1];
        const double x2 = vertices[j][0], y2 = vertices[j][1];
        if ((x1 > rayHigh && x2 > rayHigh) || (x1 < rayLow && x2 < rayLow)) continue;
        double cx = 0;
        double cy = 0;
        if (!SegmentsIntersect(cx, cy, x, y, farX, rayY, x1, y1, x2, y2)) continue;
        // A ray through a vertex can meet both edges there; hits that agree within kSame count
        // once.
        bool counted = false;
        for (const auto& [px, py] : crossings)
            if (std::fabs(px - cx) <= kSame && std::fabs(py - cy) <= kSame) counted = true;
        if (!counted) crossings.emplace_back(cx, cy);
    }
    // For the square from 0 to 10 and the point (3, 5), farX is -10; the ray meets only the left
    // edge, near (0, 5.23), so one crossing makes it inside.
    return crossings.size() % 2 == 1;
}
