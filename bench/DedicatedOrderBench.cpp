// The dedicated generator's list on a production-size board: 20,000 APS
// points in random array order, 2,000 of them probed from both sides, their
// channels rising with gaps, nets of one to eight points. Measured: both side
// passes collected, the channel order, the empty channels filled and the nets
// grouped, as "Both" with "Filled Empty Channel" runs them; and, for
// comparison, the literal exchange sort that the channel order replaces.
#include "records/RecordBlocks.h"
#include "station/output/TestPointOrder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;
using BoardRecords::TEST_POINT_DATA;

constexpr int kPoints = 20000;
constexpr int kBothSides = 2000;

std::vector<POINT_DATA> MakePoints() {
    std::mt19937 random(84);
    std::vector<POINT_DATA> points(kPoints);
    std::int32_t channel = 0;
    std::int32_t net = 0;
    int leftInNet = 0;
    for (int i = 0; i < kPoints; ++i) {
        POINT_DATA& p = points[static_cast<std::size_t>(i)];
        channel += 1 + (random() % 10 == 0 ? static_cast<std::int32_t>(random() % 20) : 0);
        if (leftInNet == 0) {
            ++net;
            leftInNet = 1 + static_cast<int>(random() % 8);
        }
        --leftInNet;
        p.Chnb = channel;
        p.Net = net;
        p.X = static_cast<float>(random() % 12000);
        p.Y = static_cast<float>(random() % 9000);
        p.Side = static_cast<std::int16_t>(i < kBothSides ? BoardRecords::PointSideBoth : random() % 2);
    }
    std::shuffle(points.begin(), points.end(), random);
    return points;
}

const std::vector<POINT_DATA>& Points() {
    static const std::vector<POINT_DATA> points = MakePoints();
    return points;
}

void BM_CollectSortFillGroup(benchmark::State& state) {
    for (auto _ : state) {
        TEST_POINT_DATA* list = nullptr;
        int count = 0;
        bool done = true;
        for (int pass : {TestPointOrder::DownPass, TestPointOrder::UpPass})
            done = done && TestPointOrder::Collect(list, count, Points().data(), kPoints, pass);
        done = done && TestPointOrder::SortByChannel(list, count) &&
               TestPointOrder::FillChannelGaps(list, count, TestPointOrder::FillerNets::CountUp) &&
               TestPointOrder::GroupByNet(list, count);
        if (!done) state.SkipWithError("a step failed");
        state.counters["records"] = count;
        FreeRecordBlock(list);
    }
}
BENCHMARK(BM_CollectSortFillGroup)->Unit(benchmark::kMillisecond);

void BM_LiteralExchangeSort(benchmark::State& state) {
    std::vector<TEST_POINT_DATA> collected;
    for (int pass : {TestPointOrder::DownPass, TestPointOrder::UpPass})
        for (const POINT_DATA& p : Points())
            if (((p.Side + 1) & (pass + 1)) != 0) collected.push_back({p.Chnb, p.Net, p.X, p.Y, pass});
    for (auto _ : state) {
        std::vector<TEST_POINT_DATA> list = collected;
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j)
                if (list[j].Chnb < list[i].Chnb) std::swap(list[i], list[j]);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_LiteralExchangeSort)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
