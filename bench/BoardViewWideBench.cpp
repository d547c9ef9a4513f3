// The zoomed view of board_view_bench (the same window of 5 % of the
// benchmark board's width and height, every layer drawn, 1920 x 1080) on a
// board twice as wide with twice the records per layer, at the same density:
// it should cost about what it costs on the benchmark board, as it shows
// about as much.
#include "bench/BigBoardMain.h"
#include "bench/FullView.h"
#include "bench/ZoomedView.h"

#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"

#include <benchmark/benchmark.h>

namespace {

TForm2* window = nullptr;

void BM_ZoomedViewTwiceTheRecords(benchmark::State& state) {
    window->DeferRedraw = true;
    LoadBoardView(window, false);
    window->DeferRedraw = false;
    ZoomIntoBigBoard(*window, BigBoard::Width / 2, BigBoard::Height / 2, 0.05f);
    for (auto _ : state) DrawBoard(window, FullViewOptions());
}
BENCHMARK(BM_ZoomedViewTwiceTheRecords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const BigBoard::Size twice{.recordsPerLayer = 2 * BigBoard::Size{}.recordsPerLayer, .widths = 2};
    return RunOnBigBoard(argc, argv, twice, 1920, 1080, [](TForm2& board) { window = &board; });
}
