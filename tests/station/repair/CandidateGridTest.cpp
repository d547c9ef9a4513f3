// The compile's candidate grid: for any point, the entries of its cell that
// hold the point are exactly the boxes that hold it, in entry order; points
// on box edges, far outside the boxes and boxes without a finite edge too.
#include "station/repair/CandidateGrid.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace {

using PointCompile::Bounds;
using PointCompile::CandidateGrid;

std::vector<int> Holding(const std::vector<Bounds>& boxes, double x, double y) {
    std::vector<int> all;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].Holds(x, y)) all.push_back(static_cast<int>(i));
    return all;
}

std::vector<int> HoldingInCell(const CandidateGrid& grid, const std::vector<Bounds>& boxes, double x, double y) {
    std::vector<int> kept;
    for (const std::int32_t i : grid.At(x, y))
        if (boxes[static_cast<std::size_t>(i)].Holds(x, y)) kept.push_back(i);
    return kept;
}

TEST(CandidateGrid, KeepsExactlyTheBoxesThatHoldThePointInEntryOrder) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    std::mt19937 random(7);
    auto at = [&](int range) { return static_cast<double>(random() % static_cast<unsigned>(range)) / 8; };
    std::vector<Bounds> boxes;
    for (int i = 0; i < 1000; ++i) {
        const double x = at(80000);
        const double y = at(40000);
        boxes.push_back({x, y, x + at(i % 50 == 0 ? 40000 : 1600), y + at(800)});
    }
    boxes.push_back({-inf, 100, 200, 120});        // a line from far away
    boxes.push_back({5000, -inf, inf, inf});
    boxes.push_back({nan, 0, 10, 10});             // holds nothing
    boxes.push_back({30, 30, 20, 40});             // turned inside out: holds nothing
    boxes.push_back({-1e30, -1e30, -1e30, -1e30}); // one far point
    CandidateGrid grid;
    grid.Build(boxes);
    EXPECT_GT(grid.Cells(), 100);

    std::vector<std::pair<double, double>> probes = {{-inf, 110}, {inf, 5}, {nan, 5}, {-1e30, -1e30}, {1e12, 1e12}};
    for (const Bounds& b : boxes) {
        // Every corner and the middle of each edge, where cells meet boxes.
        for (const double x : {b.lowX, b.highX, (b.lowX + b.highX) / 2})
            for (const double y : {b.lowY, b.highY, (b.lowY + b.highY) / 2}) probes.emplace_back(x, y);
    }
    for (int i = 0; i < 2000; ++i) probes.emplace_back(at(90000) - 500, at(50000) - 500);
    for (const auto& [x, y] : probes) EXPECT_EQ(HoldingInCell(grid, boxes, x, y), Holding(boxes, x, y)) << x << "," << y;
}

TEST(CandidateGrid, WithoutBoxesGivesNothing) {
    CandidateGrid grid;
    grid.Build(std::vector<Bounds>{});
    EXPECT_TRUE(grid.At(0, 0).empty());
    grid.Build(std::vector<Bounds>{{1, 1, 0, 0}});
    EXPECT_TRUE(grid.At(0.5, 0.5).empty());
}

}  // namespace
