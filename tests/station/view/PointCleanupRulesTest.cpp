// The marking rules of the point clean-up commands on small arrays: which
// points each rule marks deleted, and the reach of a rotated rectangle.
#include "station/view/PointCleanup.h"
#include "support/BoardFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::POINT_DATA;
using BoardRecords::PointShapeFlag;
using BoardRecords::PointSideBoth;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;

// Pads share this net by default, so two pads in a case can act on each other unless the case
// writes another .net, as the 8 and 9 further down do.
constexpr std::int32_t kNet = 7;

// The defaults give a live round pad of 20 x 20 at the origin on the top side, so a case names
// only what it tests. Designated initialisers must follow the order of declaration: moving a field
// here stops the cases below from compiling.
struct Pad {
    float x = 0;
    float y = 0;
    std::int16_t halfWidth = 10;
    std::int16_t halfHeight = 10;
    std::int32_t net = kNet;
    std::int16_t side = PointSideTop;
    std::int16_t shape = ShapeRound;
    std::int16_t rotation = 0;
    bool deleted = false;
};

// Keeps the order of the pads, since several cases depend on which point a rule meets first.
std::vector<POINT_DATA> Points(const std::vector<Pad>& pads) {
    std::vector<POINT_DATA> points;
    for (const Pad& p : pads) {
        POINT_DATA d = ApsPoint({.x = p.x, .y = p.y, .net = p.net, .side = p.side, .padHalfWidth = p.halfWidth,
                                 .padHalfHeight = p.halfHeight, .shape = p.shape});
        // Rotation and State are not among the values handed to ApsPoint, so they are set on the
        // finished record.
        d.Rotation = p.rotation;
        if (p.deleted) d.State = PointStateDeleted;
        points.push_back(d);
    }
    return points;
}

// Only PointStateDeleted reads as true; a point in whatever other state counts as not deleted.
std::vector<bool> DeletedFlags(const std::vector<POINT_DATA>& points) {
    std::vector<bool> flags;
    for (const POINT_DATA& p : points) flags.push_back(p.State == PointStateDeleted);
    return flags;
}

struct RuleCase {
    std::string what;
    std::vector<Pad> pads;
    // A pad that starts deleted must be true here as well, because the whole array is compared and
    // not just what the rule marked.
    std::vector<bool> deleted;   // afterwards, point by point
};

// Runs one marking rule over each case and checks two things: the flags it leaves and the count it
// returns. The case's text is printed on a failure, as the cases share these two checks.
void ExpectRule(int (*rule)(POINT_DATA*, int), const std::vector<RuleCase>& cases) {
    for (const RuleCase& c : cases) {
        std::vector<POINT_DATA> points = Points(c.pads);
        // Taken before the call because the rule writes into the same array.
        const std::vector<bool> before = DeletedFlags(points);
        const int marked = rule(points.data(), static_cast<int>(points.size()));
        const std::vector<bool> after = DeletedFlags(points);
        EXPECT_EQ(after, c.deleted) << c.what;
        int newly = 0;
        // Counts only points that went from live to deleted. In "a deleted point covers nothing"
        // the flags end as {true, false}, but the first was set beforehand, so the rule must
        // return 0.
        for (std::size_t i = 0; i < after.size(); ++i) newly += after[i] && !before[i];
        EXPECT_EQ(marked, newly) << c.what;
    }
}

// Two points compete only within 2 mils, on one net and on the same single side. The cases on
// either side of that limit, 2 and 2.5, pin it as inclusive.
TEST(PointCleanupRules, DoublePointsKeepTheWiderPadOrTheOneMetFirst) {
    const Pad bottom{.side = PointSideBottom};
    // In the last case the first point (x 0, width 10) loses to the second (x 1.5, width 12). The
    // third (x -1.5, width 5) would have lost to the first, but is 3 mils from the second, so
    // nothing else can remove it and the count is 1.
    ExpectRule(MarkDoublePoints, {
        {"1.5 mils apart: the narrower goes", {{.halfWidth = 10}, {.x = 1.5f, .halfWidth = 12}}, {true, false}},
        {"the same, the wider first", {{.halfWidth = 12}, {.x = 1.5f, .halfWidth = 10}}, {false, true}},
        {"2 mils apart still counts", {{.halfWidth = 10}, {.y = 2, .halfWidth = 12}}, {true, false}},
        {"2.5 mils apart: both stay", {{.halfWidth = 10}, {.x = 2.5f, .halfWidth = 12}}, {false, false}},
        {"equal widths: the one met first as j stays", {{.halfWidth = 10}, {.x = 1, .halfWidth = 10}},
         {false, true}},
        {"another net", {{.halfWidth = 10}, {.x = 1, .halfWidth = 12, .net = 8}}, {false, false}},
        {"another side", {{.halfWidth = 10}, {.x = 1, .halfWidth = 12, .side = PointSideBottom}}, {false, false}},
        {"a bottom pair", {{.halfWidth = 10, .side = bottom.side}, {.x = 1, .halfWidth = 12, .side = bottom.side}},
         {true, false}},
        {"points on both sides take no part",
         {{.halfWidth = 10, .side = PointSideBoth}, {.x = 1, .halfWidth = 12, .side = PointSideBoth}},
         {false, false}},
        {"a deleted point deletes nothing", {{.halfWidth = 12, .deleted = true}, {.x = 1, .halfWidth = 10}},
         {true, false}},
        // The first goes to the second and its comparisons end, so the third,
        // near the first only, stays.
        {"once j goes, its comparisons end",
         {{.halfWidth = 10}, {.x = 1.5f, .halfWidth = 12}, {.x = -1.5f, .halfWidth = 5}}, {true, false, false}},
    });
}

// The reach is half the upright box around the turned pad. With half sizes 40 and 10, a quarter
// turn swaps them, and at 45 degrees both axes get (40 + 10) x 0.7071, cut to 35 and not rounded.
// The flag bit on the shape must not hide that it is the rotated one.
TEST(PointCleanupRules, ARotatedRectangleReachesAsFarAsItsTurnedCorners) {
    const struct {
        std::int16_t shape, rotation;
        int x, y;
    } cases[] = {
        {ShapeRotatedRectangle, 0, 40, 10},
        {ShapeRotatedRectangle, 90, 10, 40},
        {ShapeRotatedRectangle, 270, 10, 40},    // taken as -90
        {ShapeRotatedRectangle, 450, 10, 40},    // taken as 90
        {ShapeRotatedRectangle, 180, 40, 10},
        {ShapeRotatedRectangle, 45, 35, 35},     // 50 x 0.7071 = 35.36, cut
        {ShapeRotatedRectangle | PointShapeFlag, 90, 10, 40},
        {ShapeRectangle, 90, 40, 10},            // only shape 12 turns
    };
    for (const auto& c : cases) {
        // Copies the element out, since the vector is a temporary that is gone after this
        // statement; a reference to it would dangle.
        POINT_DATA p = Points({{.halfWidth = 40, .halfHeight = 10, .shape = c.shape, .rotation = c.rotation}})[0];
        const PadReach reach = CoverReach(p);
        EXPECT_EQ(reach.x, c.x) << c.shape << " at " << c.rotation;
        EXPECT_EQ(reach.y, c.y) << c.shape << " at " << c.rotation;
    }
}

// The reference's box is set against each other pad of its net and side. A pad at x 3 with half
// size 5 spans -2 to 8 and lies inside -20 to 20, so it goes in either order. At x 21 it still
// overlaps the large box, but its centre is outside, so both stay.
TEST(PointCleanupRules, CoverPointsGoWhenAnotherPadOfTheirNetCoversThem) {
    const Pad upright40x10{.halfWidth = 40, .halfHeight = 10, .shape = ShapeRotatedRectangle};
    // Differs from the upright pad in rotation only, so the two cases at y 30 test the turn alone:
    // the small pad spans 25 to 35, within a reach of 40 but beyond one of 10.
    Pad turned = upright40x10;
    turned.rotation = 90;
    // For rule c, compare the products of the half sizes. The reference has 20 x 5 = 100; 6 x 20 =
    // 120 is larger and removes it, while 30 x 2 = 60 is smaller and goes itself. At x 15 with
    // half width 10 the larger pad starts at x 5, misses the centre at 0, and both stay.
    ExpectRule(MarkCoverPoints, {
        {"5 inside 20", {{.halfWidth = 20, .halfHeight = 20}, {.x = 3, .halfWidth = 5, .halfHeight = 5}},
         {false, true}},
        {"5 inside 20, the small one first",
         {{.x = 3, .halfWidth = 5, .halfHeight = 5}, {.halfWidth = 20, .halfHeight = 20}}, {true, false}},
        {"5 inside 20 on another net",
         {{.halfWidth = 20, .halfHeight = 20}, {.x = 3, .halfWidth = 5, .halfHeight = 5, .net = 9}},
         {false, false}},
        {"5 inside 20 on another side",
         {{.halfWidth = 20, .halfHeight = 20}, {.x = 3, .halfWidth = 5, .halfHeight = 5, .side = PointSideBottom}},
         {false, false}},
        {"a centre beyond the box", {{.halfWidth = 20, .halfHeight = 20}, {.x = 21, .halfWidth = 5, .halfHeight = 5}},
         {false, false}},
        {"40 x 10 turned 90 degrees covers upwards", {turned, {.y = 30, .halfWidth = 5, .halfHeight = 5}},
         {false, true}},
        {"40 x 10 upright does not", {upright40x10, {.y = 30, .halfWidth = 5, .halfHeight = 5}}, {false, false}},
        // Neither box inside the other: the larger keeps its place when it
        // holds the reference's centre.
        {"rule c: the larger other covers the reference",
         {{.halfWidth = 20, .halfHeight = 5, .shape = ShapeRectangle},
          {.halfWidth = 6, .halfHeight = 20, .shape = ShapeRectangle}},
         {true, false}},
        {"rule c: the larger other does not hold the reference's centre",
         {{.halfWidth = 20, .halfHeight = 5, .shape = ShapeRectangle},
          {.x = 15, .halfWidth = 10, .halfHeight = 30, .shape = ShapeRectangle}},
         {false, false}},
        {"rule c: the other is not larger",
         {{.halfWidth = 20, .halfHeight = 5, .shape = ShapeRectangle},
          {.halfWidth = 30, .halfHeight = 2, .shape = ShapeRectangle}},
         {false, true}},
        {"two equal pads: the one met first as the reference stays",
         {{.halfWidth = 10, .halfHeight = 10}, {.halfWidth = 10, .halfHeight = 10}}, {false, true}},
        // The first goes under the second (rule c), yet its box goes on
        // deleting: the third lies in the first's box only.
        {"a deleted reference still deletes",
         {{.halfWidth = 20, .halfHeight = 5, .shape = ShapeRectangle},
          {.halfWidth = 6, .halfHeight = 20, .shape = ShapeRectangle},
          {.x = 15, .halfWidth = 3, .halfHeight = 3}},
         {true, false, true}},
        {"a deleted point covers nothing",
         {{.halfWidth = 20, .halfHeight = 20, .deleted = true}, {.x = 3, .halfWidth = 5, .halfHeight = 5}},
         {true, false}},
    });
}

// A name goes when it is empty or ends in a run of equals signs, even after real text as in U1==.
// An equals sign inside the name, as in R=1, does not count.
TEST(PointCleanupRules, PinsWithoutAPartNameGo) {
    const struct {
        std::string name;
        bool deleted;
    } cases[] = {{"", true}, {"===", true}, {"U1==", true}, {"U1.1", false}, {"R=1", false}};
    std::vector<POINT_DATA> points;
    for (const auto& c : cases) points.push_back(ApsPoint({.name = c.name}));
    // The 3 is the number of rows above marked true; a new row that goes must raise it.
    EXPECT_EQ(MarkNoPartIdPoints(points.data(), static_cast<int>(points.size())), 3);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(points[i].State == PointStateDeleted, cases[i].deleted) << '"' << cases[i].name << '"';
}

// The count is 3 on purpose: a rule has to test the pointer itself, because a check for a zero
// count would not stop it reading through null.
TEST(PointCleanupRules, NoPointsMarkNothing) {
    EXPECT_EQ(MarkDoublePoints(nullptr, 3), 0);
    EXPECT_EQ(MarkCoverPoints(nullptr, 3), 0);
    EXPECT_EQ(MarkNoPartIdPoints(nullptr, 3), 0);
}

}  // namespace
