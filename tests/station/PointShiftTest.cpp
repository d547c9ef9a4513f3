// Moving points by an offset: by side, inside an area, with the fixture pair
// left where it is.
#include "tests/station/support/BoardWindowFixture.h"

#include "station/view/PointShift.h"

#include <vector>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;

using PointShift = BoardWindowTest;

// The offset is subtracted: 10 and -20 take a point at (100, 100) to (90, 120), and its imported
// position goes along. Choosing the bottom moves bottom points alone, so point 2, which is on both
// sides, stays where it is.
TEST_F(PointShift, MovesThePointsOfASideOrOfAllSidesInsideTheArea) {
    OpenWindow("SHIFT", Board{});
    const struct {
        int side;
        bool area;
        std::vector<bool> moved;
    } cases[] = {
        {kAllSides, false, {true, true, true, true}},
        {PointSideBottom, false, {false, true, false, false}},
        {kAllSides, true, {true, false, true, false}},   // the area holds points 0 and 2, on its bounds
    };
    const XY start[] = {{100, 100}, {300, 100}, {200, 50}, {200, 300}};
    const std::int16_t sides[] = {PointSideTop, PointSideBottom, PointSideBoth, PointSideTop};
    for (const auto& c : cases) {
        std::vector<POINT_DATA> points;
        for (int i = 0; i < 4; ++i) points.push_back(ApsPoint({.x = start[i].x, .y = start[i].y, .side = sides[i]}));
        // Point 2 is expected to move like the others, so a deleted point keeps its place relative
        // to the rest.
        points[2].State = PointStateDeleted;
        // The value 7 on both axes shows at once if a shift touches the fixture pair.
        for (POINT_DATA& p : points) p.FixtureX = p.FixtureY = 7;
        // Chosen as min X, max Y, max X, min Y; the order does not matter.
        const float area[4] = {200, 50, 100, 250};
        // Put in order, the area is x 100 to 200 and y 50 to 250. Point 0 lies on its left edge
        // and point 2 on a corner; point 1 at x 300 and point 3 at y 300 are outside.
        std::copy(std::begin(area), std::end(area), window->ShiftArea);
        window->ApsChanged = false;
        // Set before each shift, so finding both cleared afterwards proves that the shift dropped
        // the cached home views, whichever side was moved.
        window->TopHomeCached = window->BottomHomeCached = true;
        ApplyShift(window, c.side, 4, 10, -20, points.data(), PointSets::Aps, c.area);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "side " << c.side << ", area " << c.area << ", point " << i);
            const float x = start[i].x + (c.moved[i] ? -10 : 0), y = start[i].y + (c.moved[i] ? 20 : 0);
            EXPECT_EQ(points[i].X, x);
            EXPECT_EQ(points[i].ImportX, x);
            EXPECT_EQ(points[i].Y, y);
            EXPECT_EQ(points[i].ImportY, y);
            EXPECT_EQ(points[i].FixtureX, 7);
            EXPECT_EQ(points[i].FixtureY, 7);
        }
        EXPECT_TRUE(window->ApsChanged);
        EXPECT_FALSE(window->TopHomeCached || window->BottomHomeCached);
    }
    window->PartsChanged = false;
    // Without an array there is nothing to move, and the set must not be flagged as changed.
    ApplyShift(window, kAllSides, 0, 1, 1, nullptr, PointSets::Parts, false);
    EXPECT_FALSE(window->PartsChanged);
}

}  // namespace
