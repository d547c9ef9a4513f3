// The full check compile on a production-size first layer: 20,000 test
// points on the shown side against 1,000,000 image records (pads of every
// shape, traces, outlines), the grid's building and the check dialog's memo
// included. The board's copper covers it whole, so every other point is moved
// beyond its right edge: half the points are unusual and each takes a line of
// the memo. Before timing, the answers for about a hundred of the points
// are compared with a walk over every record, which takes seconds.
#include "bench/BigBoard.h"
#include "bench/BoardSession.h"

#include "platform/forms/Application.h"
#include "platform/forms/Memo.h"
#include "station/document/Form2.h"
#include "station/repair/CheckCompile.h"
#include "station/repair/CheckCompileForm.h"
#include "station/shell/Form1.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::POINT_DATA;
using PointCompile::Scan;

// Odd, so that points on and beyond the board are both compared.
constexpr int ComparedEvery = 199;

std::vector<IMAGE_OBJ_DATA> firstLayer;
std::vector<POINT_DATA> testPoints;
TForm2* window = nullptr;

// The points whose answers differ between the grid and the plain walk.
int Disagreements(int& compared) {
    const CheckCompile::CopperTest plain(*window, false, Scan::Plain);
    const CheckCompile::CopperTest indexed(*window, false, Scan::Indexed);
    int differ = 0;
    compared = 0;
    for (std::size_t i = 0; i < testPoints.size(); i += ComparedEvery, ++compared)
        differ += plain.Holds(testPoints[i].X, testPoints[i].Y) != indexed.Holds(testPoints[i].X, testPoints[i].Y);
    return differ;
}

void BM_CheckCompile(benchmark::State& state) {
    int compared = 0;
    if (const int differ = Disagreements(compared); differ > 0) {
        state.SkipWithError((std::to_string(differ) + " points differ from the plain walk").c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        window->CheckCompileText = "";
        CheckCompileForm->Memo1->Clear();
        state.ResumeTiming();
        CheckCompile::CheckPoints(*window, static_cast<int>(testPoints.size()), testPoints.data(), 1, PointSets::Aps,
                                  Scan::Indexed);
    }
    state.counters["points"] = static_cast<double>(testPoints.size());
    state.counters["records"] = static_cast<double>(firstLayer.size());
    // The memo: three lines before the points, "Unusual Point:" and one per unusual point.
    const int lines = CheckCompileForm->Memo1->Lines->Count;
    state.counters["unusual"] = lines > 3 ? lines - 4 : 0;
    state.counters["compared"] = compared;
}
BENCHMARK(BM_CheckCompile)->Name("check_compile")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        Application->CreateForm(CheckCompileForm);
        BoardFixture::Board board = BigBoard::Generate(
            {.layers = 1, .recordsPerLayer = 1000000, .testPoints = 20000, .everyPadShape = true});
        firstLayer = std::move(board.layers.front().records);
        testPoints = std::move(*board.aps);
        for (std::size_t i = 0; i < testPoints.size(); ++i) {
            testPoints[i].Side = BoardRecords::PointSideTop;
            if (i % 2) testPoints[i].X += BigBoard::Width;
        }
        window = new TForm2(Form1);
        window->Side = 1;
        window->TopImage = firstLayer.data();
        window->TopImageCount = static_cast<int>(firstLayer.size());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        window->TopImage = nullptr;
        window->TopImageCount = 0;
        delete window;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
