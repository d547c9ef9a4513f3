// The hit tests in board units and the distance routine.
#include "station/view/Geometry.h"

#include "support/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

// The rows are filled by position, so the field order matters: both ends of the segment, the
// point, the tolerance, then the expected answer. The text names the row when it fails.
struct NearCase {
    const char* what;
    float x1, y1, x2, y2, px, py, tol;
    bool near;
};

// Zero-length, vertical and horizontal segments take a closed box widened by tol, corners
// included: (13, 13) is near (10, 10) at tol 3 although it lies 4.24 away. For an oblique segment
// the widened box is not enough: (-1.9, 1.9) is inside it at tol 2 but 2.69 off the line. There
// the limit itself is out, as (33, 44) lies exactly 5 beyond (30, 40).
TEST(PointNearSegment, FollowsTheShapeOfEachKindOfSegment) {
    const NearCase cases[] = {
        {"zero length: the corner of the square", 10, 10, 10, 10, 13, 13, 3, true},
        {"zero length: just past the corner", 10, 10, 10, 10, 13.01f, 10, 3, false},
        {"vertical: exactly tol to the side", 5, 0, 5, 100, 8, 50, 3, true},
        {"vertical: square end at the corner", 5, 0, 5, 100, 8, 103, 3, true},
        {"vertical: beyond tol", 5, 0, 5, 100, 8.01f, 50, 3, false},
        {"horizontal: exactly tol above", 0, 5, 100, 5, 50, 8, 3, true},
        {"horizontal: square end", 0, 5, 100, 5, -3, 2, 3, true},
        {"oblique: on the segment", 0, 0, 100, 100, 50, 50, 1, true},
        {"oblique: beside the middle within tol", 0, 0, 100, 100, 51, 49, 2, true},
        {"oblique: beside the middle beyond tol", 0, 0, 100, 100, 53, 47, 2, false},
        {"oblique: just beyond an end, closer than tol", 0, 0, 100, 100, 101, 101, 2, true},
        {"oblique: exactly tol beyond the end is not near", 0, 0, 30, 40, 33, 44, 5, false},
        {"oblique: off the side near an end", 0, 0, 100, 100, -1.9f, 1.9f, 2, false},
        {"oblique: outside the widened box", 0, 0, 100, 50, 120, 25, 5, false},
    };
    for (const NearCase& c : cases)
        EXPECT_EQ(PointNearSegment(c.x1, c.y1, c.x2, c.y2, c.px, c.py, c.tol), c.near) << c.what;
}

struct CrossCase {
    const char* what;
    float x1, y1, x2, y2, x3, y3, x4, y4;
    bool cross;
};

// Parallel segments do not cross even where they overlap, while a shared end point counts for
// oblique ones. Overlapping boxes do not settle it: in the last row the lines meet at x = 3.87,
// past the second segment's end at x = 3.
TEST(SegmentsCross, CrossingTouchingParallelAndApart) {
    const CrossCase cases[] = {
        {"diagonals of a square", 0, 0, 10, 10, 0, 10, 10, 0, true},
        {"horizontal across vertical", 0, 5, 10, 5, 5, 0, 5, 10, true},
        {"vertical across horizontal", 5, 0, 5, 10, 0, 5, 10, 5, true},
        {"vertical ending short of an oblique", 5, 0, 5, 2, 0, 10, 10, 0, false},
        {"collinear and overlapping", 0, 0, 10, 10, 5, 5, 15, 15, false},
        {"both vertical, overlapping", 3, 0, 3, 10, 3, 5, 3, 15, false},
        {"both horizontal", 0, 3, 10, 3, 5, 3, 15, 3, false},
        {"touching at an end", 0, 0, 10, 10, 10, 10, 20, 0, true},
        {"boxes apart", 0, 0, 1, 1, 5, 5, 6, 7, false},
        {"lines meet beyond the second segment", 0, 0, 10, 10, 0, 4, 3, 3.9f, false},
    };
    for (const CrossCase& c : cases)
        EXPECT_EQ(SegmentsCross(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.cross) << c.what;
}

// The offset from the truncated centre is turned by minus the rotation: at 90 the offset (1, 0)
// becomes (0, -1), so (101, 50) goes to (100, 49).
TEST(RotatePadRect, TurnsBackByTheRecordsRotationAboutItsWholeMilCentre) {
    struct Case {
        std::int16_t rotation;
        float x, y;        // pad centre
        float px, py;      // point given
        float ex, ey;      // point expected
    };
    const Case cases[] = {
        {0, 100, 50, 103.5f, 47.25f, 103.5f, 47.25f},
        {90, 100, 50, 101, 50, 100, 49},
        {270, 100, 50, 101, 50, 100, 51},         // taken as -90
        {450, 100, 50, 101, 50, 100, 49},         // 360 off once: 90
        {90, 100.7f, 50.2f, 101, 50, 100, 49},    // about (100, 50)
        {180, 100.7f, 50.2f, 102, 50, 98, 50},
    };
    for (const Case& c : cases) {
        auto record = BoardFixture::Flash({.x = c.x, .y = c.y, .rotation = c.rotation});
        // The point is changed in place, so the constant case is copied first.
        float px = c.px, py = c.py;
        RotatePadRect(record, px, py);
        EXPECT_NEAR(px, c.ex, 1e-3) << c.rotation;
        EXPECT_NEAR(py, c.ey, 1e-3) << c.rotation;
    }
}

// Whole results from 3-4-5 triangles must be exact; only the root of 2 is allowed a few units of
// float rounding.
TEST(PointDistance, IsNeverNegativeAndRoundsAsAFloat) {
    EXPECT_EQ(PointDistance(0, 0, 30, -40), 50.0f);
    EXPECT_EQ(PointDistance(130, 40, 100, 80), 50.0f);
    EXPECT_EQ(PointDistance(10, 10, 110, 10), 100.0f);
    EXPECT_EQ(PointDistance(1, 1, 1, 1), 0.0f);
    EXPECT_FLOAT_EQ(PointDistance(0, 0, 1, 1), 1.41421356f);
}

}  // namespace
