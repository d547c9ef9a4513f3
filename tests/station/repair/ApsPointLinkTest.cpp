// The APS-parts link of the net comparison: pad windows, round and
// rectangular pads, sides, overlapping pads and tie-breaks, the guards, and a
// brute-force reference on random boards keyed on either axis.
#include "station/document/Form2.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointRecord.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::POINT_DATA;
using BoardFixture::PointRecord;
using POINT_DATA = TForm2::POINT_DATA;
using POINT_LINK_DATA = TForm2::POINT_LINK_DATA;

// The tables' shorthand: position, net, pad half sizes, shape and side.
POINT_DATA NetPoint(float x, float y, int net, std::int16_t halfWidth = 0, std::int16_t halfHeight = 0,
                 std::int16_t shape = BoardRecords::ShapeRectangle, std::int16_t side = BoardRecords::PointSideTop) {
    // With both halves left at 0 the pad shrinks to its own position. The parts points of the
    // tables use that default, since the link measures them against the pads of the APS points and
    // not the other way round.
    return PointRecord({.x = x, .y = y, .net = net, .side = side, .padHalfWidth = halfWidth,
                        .padHalfHeight = halfHeight, .shape = shape});
}

// Used inside EXPECT_TRUE, because the templates behind EXPECT_EQ would not find an operator that
// lives in this unnamed namespace.
bool operator==(const POINT_LINK_DATA& a, const POINT_LINK_DATA& b) {
    return a.Count == b.Count && a.Net == b.Net && a.Index == b.Index;
}

// Turns links into text such as (1,5,0), so that a failed comparison prints both lists in full and
// also shows a difference in length.
std::string Show(const std::vector<POINT_LINK_DATA>& links) {
    std::string text;
    for (const auto& l : links)
        text += "(" + std::to_string(l.Count) + "," + std::to_string(l.Net) + "," + std::to_string(l.Index) + ")";
    return text;
}

// Holds one window on an empty board; the points reach the link as arguments, not through the
// board. The two vectors own the results, and the window only borrows them during a call.
class ApsPointLink : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("LINK", Board{});
    }

    // Links the two sets through the window's link arrays and keeps the results.
    void Link(std::vector<POINT_DATA> aps, std::vector<POINT_DATA> parts) {
        // The 7s are a mark that no expected result contains. A point without a partner must come
        // out as 0, -1, -1, so an entry that the link skips shows up as a difference.
        apsLinks.assign(aps.size(), POINT_LINK_DATA{7, 7, 7});
        partsLinks.assign(parts.size(), POINT_LINK_DATA{7, 7, 7});
        window->ApsPointLinks = apsLinks.data();
        window->PartsPointLinks = partsLinks.data();
        // The window's link arrays must be set before this call and be as long as the two counts,
        // because the results are written there and not returned.
        LinkApsToParts(window, static_cast<int>(aps.size()), static_cast<int>(parts.size()), aps.data(), parts.data());
        // The next call reassigns the vectors and may move their storage, so the window must not
        // keep these pointers.
        window->ApsPointLinks = window->PartsPointLinks = nullptr;
    }

    std::vector<POINT_LINK_DATA> apsLinks;
    std::vector<POINT_LINK_DATA> partsLinks;
};

// An expected triple is count, net, index. For an APS point it counts the parts points on its pad
// and names the nearest one; for a parts point it counts the pads that hold it and names the
// nearest pad.
struct LinkCase {
    const char* name;
    std::vector<POINT_DATA> aps;
    std::vector<POINT_DATA> parts;
    std::vector<POINT_LINK_DATA> apsLinks;
    std::vector<POINT_LINK_DATA> partsLinks;
};

constexpr std::int16_t Round = BoardRecords::ShapeRound;
constexpr std::int16_t Top = BoardRecords::PointSideTop;
constexpr std::int16_t Bottom = BoardRecords::PointSideBottom;

TEST_F(ApsPointLink, EdgeCasesOfPadsSidesAndTies) {
    // In the row with three points the distances are 15, 2 and about 12.7, so index 1 gives net 6.
    // In the next row all three lie at distance 5; the parts spread along X, so X is the key, -5
    // comes before 5, and of the two points at -5 the lower index 1 wins.
    const std::vector<LinkCase> cases = {
        {"a pad of no size holds only a point at its place and side",
         {NetPoint(100, 100, 1)},
         {NetPoint(100, 100, 5), NetPoint(100.5f, 100, 6), NetPoint(100, 100, 7, 0, 0, 0, Bottom)},
         {{1, 5, 0}},
         {{1, 1, 0}, {0, -1, -1}, {0, -1, -1}}},
        {"the edge of a rectangular pad is on it",
         {NetPoint(0, 0, 1, 10, 4)},
         {NetPoint(10, 4, 5), NetPoint(-10, -4, 6), NetPoint(10.5f, 0, 7), NetPoint(0, 4.5f, 8)},
         {{2, 6, 1}},
         {{1, 1, 0}, {1, 1, 0}, {0, -1, -1}, {0, -1, -1}}},
        {"a round pad is a circle, not its search square",
         {NetPoint(0, 0, 1, 10, 10, Round)},
         {NetPoint(8, 8, 5), NetPoint(10, 0, 6)},
         {{1, 6, 1}},
         {{0, -1, -1}, {1, 1, 0}}},
        {"a round pad takes its half width on both axes",
         {NetPoint(0, 0, 1, 10, 2, Round)},
         {NetPoint(0, 9, 5), NetPoint(0, -11, 6)},
         {{1, 5, 0}},
         {{1, 1, 0}, {0, -1, -1}}},
        {"the round flag bits above the shape do not make it square",
         {NetPoint(0, 0, 1, 10, 10, Round | BoardRecords::PointShapeFlag)},
         {NetPoint(8, 8, 5)},
         {{0, -1, -1}},
         {{0, -1, -1}}},
        {"the other side never links",
         {NetPoint(50, 50, 1, 10, 10, 0, Bottom)},
         {NetPoint(50, 50, 5, 0, 0, 0, Top)},
         {{0, -1, -1}},
         {{0, -1, -1}}},
        {"two pads holding one point: the nearer one names it",
         {NetPoint(0, 0, 1, 10, 10), NetPoint(4, 0, 2, 10, 10)},
         {NetPoint(3, 0, 5)},
         {{1, 5, 0}, {1, 5, 0}},
         {{2, 2, 1}}},
        {"two pads at equal distance: the lower index names it",
         {NetPoint(0, 0, 1, 10, 10), NetPoint(6, 0, 2, 10, 10)},
         {NetPoint(3, 0, 5)},
         {{1, 5, 0}, {1, 5, 0}},
         {{2, 1, 0}}},
        {"three points on one pad: the nearest gives the net",
         {NetPoint(0, 0, 1, 20, 20)},
         {NetPoint(15, 0, 5), NetPoint(0, 2, 6), NetPoint(-9, 9, 7)},
         {{3, 6, 1}},
         {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}},
        {"equal distances on one pad: the smaller key, then the lower index",
         {NetPoint(0, 0, 1, 20, 5)},
         {NetPoint(5, 0, 5), NetPoint(-5, 0, 6), NetPoint(-5, 0, 7)},
         {{3, 6, 1}},
         {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}},
        {"points spread as far in X as in Y are keyed on Y with the same result",
         {NetPoint(0, 0, 1, 3, 3), NetPoint(10, 10, 2, 3, 3)},
         {NetPoint(0, 0, 5), NetPoint(10, 10, 6), NetPoint(1, 1, 7)},
         {{2, 5, 0}, {1, 6, 1}},
         {{1, 1, 0}, {1, 2, 1}, {1, 1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Link(c.aps, c.parts);
        EXPECT_EQ(Show(apsLinks), Show(c.apsLinks));
        EXPECT_EQ(Show(partsLinks), Show(c.partsLinks));
    }
}

// Each guard has to return before it writes a link or reads a point.
TEST_F(ApsPointLink, GuardsLeaveTheLinksUntouched) {
    std::vector<POINT_DATA> aps = {NetPoint(0, 0, 1, 5, 5)};
    std::vector<POINT_DATA> parts = {NetPoint(0, 0, 2)};
    // An address with all bits set is not null, so a plain null test would let it through. It must
    // not be dereferenced.
    auto* allBits = reinterpret_cast<POINT_DATA*>(UINTPTR_MAX);
    struct Guard {
        const char* name;
        int apsCount, partsCount;
        POINT_DATA* apsPoints;
        POINT_DATA* partsPoints;
    };
    const std::vector<Guard> guards = {
        {"no APS points", 0, 1, aps.data(), parts.data()},
        {"no parts points", 1, 0, aps.data(), parts.data()},
        {"negative count", -1, 1, aps.data(), parts.data()},
        {"null APS array", 1, 1, nullptr, parts.data()},
        {"null parts array", 1, 1, aps.data(), nullptr},
        {"all-bits APS array", 1, 1, allBits, parts.data()},
        {"all-bits parts array", 1, 1, aps.data(), allBits},
    };
    for (const auto& g : guards) {
        SCOPED_TRACE(g.name);
        POINT_LINK_DATA apsLink{7, 7, 7}, partsLink{7, 7, 7};
        // Both result arrays are valid here, so untouched 7s show that the tested argument stopped
        // the call, not a lack of somewhere to write.
        window->ApsPointLinks = &apsLink;
        window->PartsPointLinks = &partsLink;
        // Called directly because Link takes its counts and pointers from vectors and could not
        // pass a negative count or a bad pointer.
        LinkApsToParts(window, g.apsCount, g.partsCount, g.apsPoints, g.partsPoints);
        EXPECT_TRUE(apsLink == (POINT_LINK_DATA{7, 7, 7}));
        EXPECT_TRUE(partsLink == (POINT_LINK_DATA{7, 7, 7}));
    }
    // The last links were locals of the loop body and are gone by now.
    window->ApsPointLinks = window->PartsPointLinks = nullptr;
}

// Every pair tested, with the same window, distance and tie rules: the APS
// point keeps the first strictly nearest in (key, index) order.
void BruteForce(const std::vector<POINT_DATA>& aps, const std::vector<POINT_DATA>& parts, bool keyOnX,
                std::vector<POINT_LINK_DATA>& apsOut, std::vector<POINT_LINK_DATA>& partsOut) {
    // Points without a partner keep this default value, so it has to be the same unlinked triple
    // that the link writes.
    apsOut.assign(aps.size(), POINT_LINK_DATA{});
    partsOut.assign(parts.size(), POINT_LINK_DATA{});
    // -1 means that no pad holds the point yet; real distances are 0 or more.
    std::vector<float> best(parts.size(), -1.0f);
    for (std::size_t a = 0; a < aps.size(); ++a) {
        const POINT_DATA& s = aps[a];
        // The mask drops the flag bits, so a flagged round pad is still measured as a circle.
        const bool round = (s.Shape & BoardRecords::PointShapeMask) == Round;
        const float hx = s.PadHalfWidth, hy = round ? hx : static_cast<float>(s.PadHalfHeight);
        int count = 0, nearest = -1;
        float nearestD = 0, nearestKey = 0;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const POINT_DATA& t = parts[p];
            if (t.Side != s.Side) continue;
            if (t.X < s.X - hx || t.X > s.X + hx || t.Y < s.Y - hy || t.Y > s.Y + hy) continue;
            const double dx = double{t.X} - s.X, dy = double{t.Y} - s.Y;
            // The distance is narrowed to float before any comparison, so ties are decided on the
            // float value.
            const auto d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
            if (round ? !(d <= hx) : !(std::fabs(t.X - s.X) <= hx && std::fabs(t.Y - s.Y) <= hy)) continue;
            ++partsOut[p].Count;
            // Pads come in index order and only a strictly smaller distance replaces the earlier
            // one, so the lower pad index wins a tie.
            if (best[p] < 0 || best[p] > d) {
                best[p] = d;
                partsOut[p].Net = s.Net;
                partsOut[p].Index = static_cast<int>(a);
            }
            const float key = keyOnX ? t.X : t.Y;
            // The first hit is taken whatever its distance, so the starting values of nearestD and
            // nearestKey play no part. When distance and key are both equal nothing changes, which
            // leaves the lower index.
            if (count++ == 0 || d < nearestD || (d == nearestD && key < nearestKey)) {
                nearest = static_cast<int>(p);
                nearestD = d;
                nearestKey = key;
            }
        }
        if (count > 0) apsOut[a] = {count, parts[static_cast<std::size_t>(nearest)].Net, nearest};
    }
}

TEST_F(ApsPointLink, EqualsBruteForceOnRandomBoards) {
    std::mt19937 random(20261213);
    for (const bool wideInX : {true, false}) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(std::string(wideInX ? "X" : "Y") + " keys, board " + std::to_string(round));
            // Coarse coordinates make many equal distances and shared keys.
            std::uniform_int_distribution<int> along(0, 400), across(0, 60), size(0, 8), shape(0, 2), side(0, 1),
                net(0, 30);
            // The long axis runs from 0 to 200 in halves and the short one from 0 to 30. That
            // difference in spread makes the link choose the axis that the reference is told to
            // use.
            auto place = [&](POINT_DATA& p) {
                const float a = static_cast<float>(along(random)) / 2, b = static_cast<float>(across(random)) / 2;
                p.X = wideInX ? a : b;
                p.Y = wideInX ? b : a;
                p.Side = static_cast<std::int16_t>(side(random));
                // Nets run from -1 to 29, so a linked point can also carry net -1; its count then
                // tells it from an unlinked one.
                p.Net = net(random) - 1;
            };
            std::vector<POINT_DATA> aps(150), parts(400);
            for (auto& p : aps) {
                place(p);
                p.PadHalfWidth = static_cast<std::int16_t>(size(random));
                // Drawn apart from the width, so round pads often have a different half height,
                // which must have no effect.
                p.PadHalfHeight = static_cast<std::int16_t>(size(random));
                p.Shape = shape(random) == 0 ? Round : BoardRecords::ShapeRectangle;
            }
            for (auto& p : parts) place(p);
            std::vector<POINT_LINK_DATA> apsExpected, partsExpected;
            BruteForce(aps, parts, wideInX, apsExpected, partsExpected);
            Link(aps, parts);
            EXPECT_EQ(Show(apsLinks), Show(apsExpected));
            EXPECT_EQ(Show(partsLinks), Show(partsExpected));
        }
    }
}

}  // namespace
