// The universal test record file of a production-size board: 20,000 APS
// points in nets of 1 to 8 points spread over the whole array, one point in
// eight probed from both sides. Measured: the records collected and put in
// order, and the whole writer with both files and the tester's sub-folder.
#include "station/output/UniversalRecordOrder.h"
#include "station/output/UniversalTestFile.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

constexpr int kPoints = 20000;

std::vector<POINT_DATA> SpreadNets() {
    std::mt19937 random(20000);
    std::vector<std::int32_t> nets;
    for (std::int32_t net = 1; static_cast<int>(nets.size()) < kPoints; ++net) {
        const int members = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < members && static_cast<int>(nets.size()) < kPoints; ++i) nets.push_back(net);
    }
    std::shuffle(nets.begin(), nets.end(), random);
    std::vector<POINT_DATA> points(nets.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        POINT_DATA& p = points[i];
        p.Chnb = static_cast<std::int32_t>(i);
        p.Net = nets[i];
        p.X = p.FixtureX = static_cast<float>(random() % 12000);
        p.Y = p.FixtureY = static_cast<float>(random() % 9000);
        p.Side = static_cast<std::int16_t>(random() % 8 == 0 ? 2 : random() % 2);
    }
    return points;
}

const std::vector<POINT_DATA>& Points() {
    static const std::vector<POINT_DATA> points = SpreadNets();
    return points;
}

void BM_CollectAndOrder(benchmark::State& state) {
    for (auto _ : state) {
        UNIV_TEST_HEADER header;
        std::vector<UNIV_TEST_RECORD> records;
        UniversalTest::CollectRecords(kPoints, Points().data(), header, records);
        UniversalTest::OrderRecords(header, records);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_CollectAndOrder)->Unit(benchmark::kMillisecond);

void BM_WriteUniversalTestProgram(benchmark::State& state) {
    std::vector<POINT_DATA> points = Points();
    POINT_FILE_HEADER header;
    for (auto _ : state) {
        if (WriteUniversalTestProgram("C:\\OUT", "PROG", kPoints, header, points.data(), 0, 0, 0, 0) != 1)
            state.SkipWithError("the writer failed");
    }
}
BENCHMARK(BM_WriteUniversalTestProgram)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Files go to a private drive C, never the user's.
    std::string scratch = (std::filesystem::temp_directory_path() / "wqzqrnx-univ-XXXXXX").string();
    if (!::mkdtemp(scratch.data())) {
        std::fprintf(stderr, "cannot create a scratch folder\n");
        return 1;
    }
    ::setenv("WQZQRNX_DRIVES", (scratch + "/drives").c_str(), 1);
    std::filesystem::create_directories(scratch + "/drives/c/OUT");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return 0;
}
