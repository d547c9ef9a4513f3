// The compile on a production-size first layer: 20,000 test points, all on
// the shown side at the benchmark board's places, against 1,000,000 image
// records of an object-file board (pads of every shape, traces, outlines with
// their box flashes), index building included. Each run starts from fresh
// copies of the records and the points.
#include "bench/BigBoard.h"
#include "bench/BoardSession.h"
#include "support/CompileRecorder.h"

#include "station/document/Form2.h"
#include "station/repair/PointCompile.h"
#include "station/shell/Form1.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::POINT_DATA;

constexpr int BoardNets = 20000;

std::vector<IMAGE_OBJ_DATA> firstLayer;
std::vector<POINT_DATA> testPoints;
TForm2* window = nullptr;

void BM_CompilePoints(benchmark::State& state) {
    CompileRecorder channel;
    std::vector<IMAGE_OBJ_DATA> image;
    std::vector<POINT_DATA> points;
    for (auto _ : state) {
        state.PauseTiming();
        image = firstLayer;
        points = testPoints;
        window->TopImage = image.data();
        window->TopImageCount = static_cast<int>(image.size());
        AutoNetCounter = -999;
        channel.report = "";
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            window->CompilePointNets(static_cast<int>(points.size()), points.data(), PointSets::Aps));
    }
    int moved = 0;
    int unusual = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        moved += points[i].X != testPoints[i].X || points[i].Y != testPoints[i].Y;
        unusual += points[i].Net > BoardNets;
    }
    state.counters["points"] = static_cast<double>(points.size());
    state.counters["records"] = static_cast<double>(image.size());
    state.counters["moved"] = moved;
    state.counters["unusual"] = unusual;
    window->TopImage = nullptr;
    window->TopImageCount = 0;
}
BENCHMARK(BM_CompilePoints)->Name("compile_points")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        BoardFixture::Board board = BigBoard::Generate(
            {.layers = 1, .recordsPerLayer = 1000000, .testPoints = 20000, .everyPadShape = true, .objectFile = true});
        firstLayer = std::move(board.layers.front().records);
        testPoints = std::move(*board.aps);
        for (POINT_DATA& p : testPoints) p.Side = BoardRecords::PointSideTop;
        window = new TForm2(Form1);
        window->ObjBoard = true;
        window->MaxNetNumber = BoardNets;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        delete window;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
