// The numbering order of picked pins: Normal serpentine lines under every
// view flip and the band width rule, SMD order around a quad with the
// channels that stay at their positions, the SMD band tolerance, Permute
// raster lines and Transistor groups, and ranges too small to order.
#include "station/view/PartsOrder.h"

#include "records/RecordBlocks.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointRecord.h"

#include <cstring>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::POINT_DATA;
using BoardFixture::PointRecord;

struct Pin {
    const char* id;
    float x, y;
    std::int16_t halfWidth = 20;
    std::int16_t halfHeight = 20;
    std::int32_t chnb = 0;
};

// Pins, a direction and the view's side, and the order they end in.
struct OrderCase {
    const char* name;
    int direction;
    int side;
    std::vector<Pin> pins;
    const char* order;
};

class PartsOrder : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("ORDER", Board{});
    }

    // The pins become the window's parts array, in the order given.
    void Load(const std::vector<Pin>& pins) {
        window->FreePartsData();
        window->PartsPoints = AllocateRecordBlock<POINT_DATA>(static_cast<std::int64_t>(pins.size()));
        window->PartsCount = window->PartsCapacity = static_cast<int>(pins.size());
        for (std::size_t i = 0; i < pins.size(); ++i) {
            const Pin& pin = pins[i];
            window->PartsPoints[i] = PointRecord({.id = pin.id, .x = pin.x, .y = pin.y, .chnb = pin.chnb,
                                                  .padHalfWidth = pin.halfWidth, .padHalfHeight = pin.halfHeight});
        }
    }

    // The parts IDs of positions first .. last, joined by spaces.
    std::string Ids(int first, int last) const {
        std::string ids;
        for (int i = first; i <= last; ++i) ids += (ids.empty() ? "" : " ") + std::string(window->PartsPoints[i].PartsId);
        return ids;
    }
    std::string Ids() const { return Ids(0, window->PartsCount - 1); }

    void View(int flipX, int flipY, int side = 1) {
        window->ViewFlipX = flipX;
        window->ViewFlipY = flipY;
        window->Side = side;
    }

    using PinOrdering = void (*)(TForm2*, int, int, int, POINT_DATA*);
    // Each case's pins ordered as a whole end in the case's order.
    void ExpectOrders(std::span<const OrderCase> cases, PinOrdering order) {
        for (const OrderCase& c : cases) {
            SCOPED_TRACE(c.name);
            View(1, 1, c.side);
            Load(c.pins);
            order(window, 0, window->PartsCount - 1, c.direction, window->PartsPoints);
            EXPECT_EQ(Ids(), c.order);
        }
    }
};

// ---------------------------------------------------------------------------
// Normal

// Two rows of three as seen on the screen: L lower, U upper, 1 .. 3 from the
// left; the board coordinates follow the view flips. S0 and S7 lie outside
// the ordered range.
std::vector<Pin> TwoRowsOnScreen(int flipX, int flipY) {
    const auto pin = [&](const char* id, int col, int row) {
        return Pin {id, static_cast<float>(flipX * col * 100), static_cast<float>(flipY * row * 100)};
    };
    return {pin("S0", 9, 9), pin("U2", 1, 1), pin("L3", 2, 0), pin("U1", 0, 1),
            pin("L1", 0, 0), pin("U3", 2, 1), pin("L2", 1, 0), pin("S7", 9, 9)};
}

TEST_F(PartsOrder, NormalButtonsKeepTheirScreenOrderUnderEveryFlip) {
    const char* expected[4] = {
        "S0 L1 L2 L3 U3 U2 U1 S7",   // lower-left, along rows moving up
        "S0 U3 U2 U1 L1 L2 L3 S7",   // upper-right, along rows moving down
        "S0 U1 L1 L2 U2 U3 L3 S7",   // upper-left, down columns moving right
        "S0 L3 U3 U2 L2 L1 U1 S7",   // lower-right, up columns moving left
    };
    for (int flipX : {1, -1}) {
        for (int flipY : {1, -1}) {
            for (int button = 0; button < 4; ++button) {
                SCOPED_TRACE(testing::Message() << "flips " << flipX << "," << flipY << " button " << button);
                View(flipX, flipY);
                Load(TwoRowsOnScreen(flipX, flipY));
                OrderNormalPoints(window, 1, 6, button);
                EXPECT_EQ(Ids(), expected[button]);
            }
        }
    }
}

TEST_F(PartsOrder, NormalRowBandIsTheToleranceOrTheHalfHeight) {
    // Tolerance 10 OR half height 25 is 27: a pin 27 above the row's first
    // pin stays in the row, one 28 above starts a row of its own.
    const auto pins = [](float cy) {
        return std::vector<Pin> {{"E", 200, 300, 10, 25}, {"C", 100, cy, 10, 25}, {"A", 0, 0, 10, 25},
                                 {"D", 0, 300, 10, 25},   {"B", 200, 0, 10, 25}};
    };
    const struct {
        float cy;
        const char* order;
    } cases[] = {{27, "A C B E D"}, {28, "A B C D E"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cy);
        View(1, 1);
        window->NumberingRowTolerance = 10;
        Load(pins(c.cy));
        OrderNormalPoints(window, 0, 4, 0);
        EXPECT_EQ(Ids(), c.order);
    }
}

// ---------------------------------------------------------------------------
// SMD

// A quad of four pins per side and a centre pad, named clockwise on the
// screen: T left to right, R top to bottom, B right to left, L bottom to
// top. S lies outside the ordered range 1 .. 17.
std::vector<Pin> QuadOnScreen(int flipX) {
    const auto pin = [&](const char* id, float x, float y) { return Pin {id, flipX * x, y, 15, 15}; };
    return {pin("S", 5000, 5000), pin("B3", 200, 0),   pin("T2", 200, 500), pin("L1", 0, 100), pin("R4", 500, 100),
            pin("C", 250, 250),   pin("T4", 400, 500), pin("B1", 400, 0),   pin("L3", 0, 300), pin("R2", 500, 300),
            pin("T1", 100, 500),  pin("R1", 500, 400), pin("B4", 100, 0),   pin("L4", 0, 400), pin("T3", 300, 500),
            pin("R3", 500, 200),  pin("B2", 300, 0),   pin("L2", 0, 200)};
}

TEST_F(PartsOrder, SmdButtonsRunAroundTheQuadAsSeenAndLeaveTheCentrePadBehind) {
    const char* expected[8] = {
        "T1 T2 T3 T4 R1 R2 R3 R4 B1 B2 B3 B4 L1 L2 L3 L4",   // top, clockwise
        "R1 R2 R3 R4 B1 B2 B3 B4 L1 L2 L3 L4 T1 T2 T3 T4",   // right, clockwise
        "B1 B2 B3 B4 L1 L2 L3 L4 T1 T2 T3 T4 R1 R2 R3 R4",   // bottom, clockwise
        "L1 L2 L3 L4 T1 T2 T3 T4 R1 R2 R3 R4 B1 B2 B3 B4",   // left, clockwise
        "L4 L3 L2 L1 B4 B3 B2 B1 R4 R3 R2 R1 T4 T3 T2 T1",   // left, counter-clockwise
        "B4 B3 B2 B1 R4 R3 R2 R1 T4 T3 T2 T1 L4 L3 L2 L1",   // bottom, counter-clockwise
        "R4 R3 R2 R1 T4 T3 T2 T1 L4 L3 L2 L1 B4 B3 B2 B1",   // right, counter-clockwise
        "T4 T3 T2 T1 L4 L3 L2 L1 B4 B3 B2 B1 R4 R3 R2 R1",   // top, counter-clockwise
    };
    for (int flipX : {1, -1}) {
        for (int button = 0; button < 8; ++button) {
            SCOPED_TRACE(testing::Message() << "flip X " << flipX << " button " << button);
            View(flipX, 1);
            Load(QuadOnScreen(flipX));
            EXPECT_EQ(OrderSmdPoints(window, 1, 17, button), 16);
            EXPECT_EQ(Ids(1, 16), expected[button]);
            EXPECT_EQ(Ids(0, 0), "S");
            EXPECT_EQ(Ids(17, 17), "C");
            EXPECT_EQ(window->NumberingRowTolerance, 60) << "the corners of the quad are clear at once";
        }
    }
}

TEST_F(PartsOrder, SmdSideExtractionLeavesChannelsAtTheirPositionsWhileTheSideSortMovesThem) {
    View(1, 1);
    Load({{"C", 75, 100, 15, 15, 10},
          {"B1", 0, 0, 15, 15, 11},
          {"T2", 150, 200, 15, 15, 12},
          {"T1", 0, 200, 15, 15, 13},
          {"B2", 150, 0, 15, 15, 14}});
    EXPECT_EQ(OrderSmdPoints(window, 0, 4, 0), 3);
    EXPECT_EQ(Ids(), "T1 T2 B2 B1 C");
    const int channels[] = {11, 10, 12, 13, 14};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(window->PartsPoints[i].Chnb, channels[i]) << "position " << i;
}

TEST_F(PartsOrder, SmdTwoRowPackageNumbersClockwise) {
    // Only two sides hold pins; the empty sides drop out of the tolerance
    // search and the corner pin of the bottom row goes to the right side.
    View(1, 1);
    Load({{"4", 150, 200}, {"7", 50, 0}, {"1", 0, 200}, {"8", 0, 0},
          {"3", 100, 200}, {"5", 150, 0}, {"2", 50, 200}, {"6", 100, 0}});
    EXPECT_EQ(OrderSmdPoints(window, 0, 7, 0), 7);
    EXPECT_EQ(window->NumberingRowTolerance, 30);
    EXPECT_EQ(Ids(), "1 2 3 4 5 6 7 8");
}

TEST_F(PartsOrder, SmdBandToleranceFollowsTheSmallerExtent) {
    const struct {
        int width, height, tolerance;
    } cases[] = {{299, 900, 30}, {300, 900, 40}, {900, 300, 40}, {899, 900, 90}, {900, 900, 100}, {0, 0, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(SmdBandTolerance(-50, c.height - 50, c.width - 50, -50), c.tolerance) << c.width << " x " << c.height;
}

TEST_F(PartsOrder, RefineSmdToleranceNarrowsUntilTheCornersAreClear) {
    // Pins of the top and bottom rows 25 from the box's ends sit in the
    // corners until the band is narrower than 25.
    Load({{"T1", 25, 300}, {"T2", 150, 300}, {"T3", 275, 300}, {"L", 0, 150}, {"R", 300, 150},
          {"B1", 25, 0},   {"B2", 150, 0},   {"B3", 275, 0}});
    window->NumberingRowTolerance = 40;
    RefineSmdTolerance(window, 0, 7, 0, 300, 300, 0);
    EXPECT_EQ(window->NumberingRowTolerance, 24);

    // A pin on the box's very corner never leaves it: the search runs out
    // and the tolerance ends at its floor.
    Load({{"T", 150, 300}, {"B", 150, 0}, {"L", 0, 150}, {"R", 300, 150}, {"K", 0, 300}});
    window->NumberingRowTolerance = 40;
    RefineSmdTolerance(window, 0, 4, 0, 300, 300, 0);
    EXPECT_EQ(window->NumberingRowTolerance, 10);
}

TEST_F(PartsOrder, ExtractSideBandIsStrictOneSidedAndKeepsChannelsInPlace) {
    // Per side: along which axis and which way is inward from the edge.
    const struct {
        int code;
        bool alongX;
        float inward;
    } sides[] = {{SmdSideRight, true, -1}, {SmdSideLeft, true, 1}, {SmdSideTop, false, -1}, {SmdSideBottom, false, 1}};
    const int edge = 100;
    for (const auto& side : sides) {
        SCOPED_TRACE(side.code);
        // Distances inward from the edge: 5 and 9 are inside the band of 10,
        // 10 is not, -20 lies beyond the edge and counts.
        std::vector<Pin> pins;
        const std::pair<const char*, float> at[] = {{"X", 0}, {"A", 5}, {"N", 10}, {"B", -20}, {"C", 9}};
        int chnb = 1;
        for (const auto& [id, inward] : at) {
            const float c = edge + side.inward * inward;
            pins.push_back(side.alongX ? Pin {id, c, 500, 20, 20, chnb} : Pin {id, 500, c, 20, 20, chnb});
            ++chnb;
        }
        pins[0] = {"X", 9999, 9999, 20, 20, 0};   // before groupStart: left alone
        Load(pins);
        window->NumberingRowTolerance = 10;
        int counts[4] = {-1, -1, -1, -1};
        EXPECT_EQ(ExtractSideBand(window, edge, 2, 1, 4, counts, side.code, window->PartsPoints), 3);
        EXPECT_EQ(counts[2], 3);
        EXPECT_EQ(Ids(), "X A B C N");
        for (int i = 1; i < 5; ++i) EXPECT_EQ(window->PartsPoints[i].Chnb, i + 1);
    }

    Load({{"A", 100, 100}, {"B", 0, 0}});
    int counts[4] = {};
    EXPECT_EQ(ExtractSideBand(window, 100, 1, 0, 1, counts, SmdSideRight | SmdSideTop, window->PartsPoints), 1);
    EXPECT_EQ(Ids(), "A B");
}

// ---------------------------------------------------------------------------
// Permute and Transistor

// A 3 x 3 grid: rows a (top) .. c (bottom), columns 1 .. 3 from the left;
// b3 a little off the grid, still within every pin's half size of its line.
std::vector<Pin> Grid() {
    return {{"b2", 100, 100, 30, 30}, {"c3", 200, 0, 30, 30},   {"a1", 0, 200, 30, 30},
            {"b3", 210, 110, 30, 30}, {"a3", 200, 200, 30, 30}, {"c1", 0, 0, 30, 30},
            {"a2", 100, 200, 30, 30}, {"b1", 0, 100, 30, 30},   {"c2", 100, 0, 30, 30}};
}

TEST_F(PartsOrder, PermuteTakesEveryLineTheSameWay) {
    const OrderCase cases[] = {
        {"0: columns from the left, down", 0, 1, Grid(), "a1 b1 c1 a2 b2 c2 a3 b3 c3"},
        {"1: columns from the right, down", 1, 1, Grid(), "a3 b3 c3 a2 b2 c2 a1 b1 c1"},
        {"2: rows from the top, rightward", 2, 1, Grid(), "a1 a2 a3 b1 b2 b3 c1 c2 c3"},
        {"3: rows from the top, leftward", 3, 1, Grid(), "a3 a2 a1 b3 b2 b1 c3 c2 c1"},
        {"4: columns from the left, up", 4, 1, Grid(), "c1 b1 a1 c2 b2 a2 c3 b3 a3"},
        {"5: columns from the right, up", 5, 1, Grid(), "c3 b3 a3 c2 b2 a2 c1 b1 a1"},
        {"6: rows from the bottom, rightward", 6, 1, Grid(), "c1 c2 c3 b1 b2 b3 a1 a2 a3"},
        {"7: rows from the bottom, leftward", 7, 1, Grid(), "c3 c2 c1 b3 b2 b1 a3 a2 a1"},
        {"10 is 2", 10, 1, Grid(), "a1 a2 a3 b1 b2 b3 c1 c2 c3"},
        {"2 on the bottom side runs leftward", 2, -1, Grid(), "a3 a2 a1 b3 b2 b1 c3 c2 c1"},
        // z has the smallest X but a half width of 0: it never joins a
        // column, so only p and q are numbered; the rest keep their order
        // ahead of them.
        {"a half width of 0 stops the columns",
         0,
         1,
         {{"r", 100, 100, 30, 30}, {"z", 0, 100, 0, 30}, {"p", 10, 200, 30, 30}, {"s", 100, 0, 30, 30},
          {"q", 10, 0, 30, 30}},
         "r z s p q"},
        // Level pins in one row: each pin is exchanged with every later one
        // that must come before it, so the two at X 100 swap places.
        {"level pins in the exchange order",
         2,
         1,
         {{"a", 100, 200, 30, 30}, {"b", 100, 190, 30, 30}, {"c", 0, 200, 30, 30}},
         "c b a"},
    };
    ExpectOrders(cases, OrderPermutePoints);
}

TEST_F(PartsOrder, TransistorGroupsALeadWithItsTwoNearestPins) {
    // Two SOT-23 side by side: the lead on the left, two pins on the right.
    const std::vector<Pin> pair = {{"B3", 380, 0}, {"A2", 80, 100}, {"B1", 300, 50},
                                   {"A3", 80, 0},  {"B2", 380, 100}, {"A1", 0, 50}};
    const OrderCase cases[] = {
        {"4: leftmost lead, partners top to bottom", 4, 1, pair, "A1 A2 A3 B1 B2 B3"},
        // Seen from below: the rightmost pin leads (the earlier of two level
        // ones), its partners top to bottom.
        {"4 on the bottom side: rightmost lead", 4, -1, pair, "B3 B2 B1 A2 A1 A3"},
        {"an odd remainder is still numbered, lead first",
         4,
         1,
         {{"e", 400, 0}, {"b", 100, 0}, {"d", 300, 0}, {"a", 0, 0}, {"c", 200, 0}},
         "a b c d e"},
        // Direction 2: the bottommost pin leads (the earliest of the level
        // ones); of three pins at the same distance the earlier two are its
        // partners, taken left to right.
        {"equal distances take the earlier pins",
         2,
         1,
         {{"L", 0, 0}, {"u", 100, 0}, {"v", 0, 100}, {"w", -100, 0}},
         "L v u w"},
    };
    ExpectOrders(cases, OrderTransistorPoints);
}

// ---------------------------------------------------------------------------

TEST_F(PartsOrder, RangesOfFewerThanTwoPointsAreLeftAlone) {
    const std::vector<Pin> pins = {{"c", 200, 0}, {"a", 0, 200}, {"b", 100, 100}};
    View(1, 1);
    for (const auto& [first, last] : {std::pair {1, 1}, std::pair {2, 1}}) {
        SCOPED_TRACE(testing::Message() << first << ".." << last);
        Load(pins);
        OrderNormalPoints(window, first, last, 0);
        EXPECT_EQ(OrderSmdPoints(window, first, last, 0), last);
        OrderPermutePoints(window, first, last, 0, window->PartsPoints);
        OrderTransistorPoints(window, first, last, 0, window->PartsPoints);
        EXPECT_EQ(Ids(), "c a b");
    }
    Load(pins);
    OrderPermutePoints(window, -1, 2, 0, window->PartsPoints);
    OrderTransistorPoints(window, -1, 2, 0, window->PartsPoints);
    EXPECT_EQ(Ids(), "c a b");
}

}  // namespace
