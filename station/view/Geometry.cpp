/*
 * Answers tolerance hit tests, crossings, pad rotation and distances on board coordinates. Both
 * segment tests deal with nearly vertical segments before they divide by an x difference to get a
 * slope, so that order has to stay. Intermediate results are cut to float at fixed places, and
 * merging two steps can change a borderline answer. No state is kept between calls.
 */
#include "station/view/Geometry.h"

#include "station/view/Truncate.h"

#include <algorithm>
#include <cmath>

namespace {

using Ext = long double;

// Tolerances of the two tests.
constexpr Ext kNearlyStraight = 0.005;
constexpr Ext kCrossCoordinate = 0.002;
constexpr Ext kCrossSlope = 0.001;
constexpr Ext kDegreesPerRadian = 57.2958;

float Distance(Ext ax, Ext ay, Ext bx, Ext by) {
    const Ext dx = bx - ax;
    const Ext dy = by - ay;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

bool Within(Ext value, Ext a, Ext b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

bool PointNearSegment(float x1, float y1, float x2, float y2, float px, float py, float tol) {
    const Ext t = tol;
    if (std::fabs(Ext{x2} - x1) < kNearlyStraight)
        return Ext{x1} - t <= px && px <= Ext{x1} + t && Ext{std::min(y1, y2)} - t <= py &&
               py <= Ext{std::max(y1, y2)} + t;
    if (std::fabs(Ext{y2} - y1) < kNearlyStraight)
        return Ext{std::min(x1, x2)} - t <= px && px <= Ext{std::max(x1, x2)} + t && Ext{y1} - t <= py &&
               py <= Ext{y1} + t;

    if (py < Ext{std::min(y1, y2)} - t || py > Ext{std::max(y1, y2)} + t || px < Ext{std::min(x1, x2)} - t ||
        px > Ext{std::max(x1, x2)} + t)
        return false;
    const float dA = Distance(px, py, x1, y1);
    const float dB = Distance(px, py, x2, y2);
    if (dA < tol || dB < tol) return true;
    // A point outside both spans is decided by the two ends alone.
    if (!Within(px, x1, x2) && !Within(py, y1, y2)) return false;

    const float k = static_cast<float>((Ext{y2} - y1) / (Ext{x2} - x1));
    const float c = static_cast<float>(Ext{y2} - Ext{k} * x2);
    // Distance to the line y = kx + c. For (0,0)-(10,10) and the point (5,7), k is 1, c is 0 and d
    // is 2 / sqrt(2), about 1.41.
    const float d = static_cast<float>(std::fabs(Ext{k} * px - py + c) / std::sqrt(Ext{k} * k + 1));
    if (d > tol) return false;
    // Rounding can leave an end no farther away than the line itself; returning here keeps the
    // roots below from a negative argument.
    if (dA <= d || dB <= d) return true;
    const float length = Distance(x1, y1, x2, y2);
    // a and b run from each end to the foot of the perpendicular; if either is longer than the
    // segment, the foot lies off it. In the example they are about 8.49 and 5.66 against a length
    // of 14.14.
    const float a = static_cast<float>(std::sqrt(Ext{dA} * dA - Ext{d} * d));
    const float b = static_cast<float>(std::sqrt(Ext{dB} * dB - Ext{d} * d));
    return !(a > length || b > length);
}

bool SegmentsCross(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    if (std::min(x1, x2) > std::max(x3, x4) || std::min(y1, y2) > std::max(y3, y4) ||
        std::max(x1, x2) < std::min(x3, x4) || std::max(y1, y2) < std::min(y3, y4))
        return false;
    const bool firstVertical = std::fabs(Ext{x1} - x2) < kCrossCoordinate;
    const bool secondVertical = std::fabs(Ext{x3} - x4) < kCrossCoordinate;
    if (firstVertical && secondVertical) return false;
    if (std::fabs(Ext{y1} - y2) < kCrossCoordinate && std::fabs(Ext{y3} - y4) < kCrossCoordinate) return false;

    // Only y needs a test: the boxes overlap, so x1 already lies in the other segment's x span to
    // within the tolerance.
    if (firstVertical) {
        const float k2 = static_cast<float>((Ext{y3} - y4) / (Ext{x3} - x4));
        const float q2 = static_cast<float>(Ext{y3} - Ext{k2} * x3);
        const float y = static_cast<float>(Ext{k2} * x1 + q2);
        return Within(y, y1, y2);
    }
    const float k1 = static_cast<float>((Ext{y1} - y2) / (Ext{x1} - x2));
    const float q1 = static_cast<float>(Ext{y1} - Ext{k1} * x1);
    if (secondVertical) {
        const float y = static_cast<float>(Ext{k1} * x3 + q1);
        return Within(y, y3, y4);
    }
    const float k2 = static_cast<float>((Ext{y3} - y4) / (Ext{x3} - x4));
    const float q2 = static_cast<float>(Ext{y3} - Ext{k2} * x3);
    // Nearly equal slopes count as parallel, which also keeps the divisor below away from zero.
    if (std::fabs(Ext{k1} - k2) < kCrossSlope) return false;
    // Where k1*x + q1 equals k2*x + q2. For (0,0)-(10,10) and (0,10)-(10,0) this gives 10 / 2 = 5,
    // and y is 5.
    const float x = static_cast<float>((Ext{q2} - q1) / (Ext{k1} - k2));
    const float y = static_cast<float>(Ext{k1} * x + q1);
    auto outside = [](Ext v, float a, float b) {
        return v < Ext{std::min(a, b)} - kCrossCoordinate || v > Ext{std::max(a, b)} + kCrossCoordinate;
    };
    return !(outside(x, x3, x4) || outside(x, x1, x2) || outside(y, y3, y4) || outside(y, y1, y2));
}

void RotatePadRect(const BoardRecords::IMAGE_OBJ_DATA& record, float& px, float& py) {
    int r = record.Rotation;
    // A rotation of 0 to 360 ends up in -179 to 180. 270 becomes -90 and is then negated, so an
    // offset of (10, 0) turns to about (0, 10).
    if (r > 360) r -= 360;
    if (r > 180) r -= 360;
    const float a = static_cast<float>(-r / kDegreesPerRadian);
    // Whole mils, as the compile turns them.
    const int cx = TruncToInt(record.X);
    const int cy = TruncToInt(record.Y);
    const Ext dx = Ext{px} - cx;
    const Ext dy = Ext{py} - cy;
    const Ext cosA = std::cos(Ext{a});
    const Ext sinA = std::sin(Ext{a});
    px = static_cast<float>(cx + (cosA * dx - sinA * dy));
    py = static_cast<float>(cy + (sinA * dx + cosA * dy));
}

float PointDistance(float x1, float y1, float x2, float y2) {
    // Each step is stored as a float, while Distance above rounds only its result; the two can
    // differ in the last bits and are not interchangeable.
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float sx = dx * dx;
    const float sy = dy * dy;
    return static_cast<float>(std::sqrt(Ext{sx} + sy));
}
