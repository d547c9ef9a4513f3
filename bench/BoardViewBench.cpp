// The board view on a production-size board: the full home view and a zoomed
// view of a window 5 % of the board's width and height at its centre, every
// layer drawn, into a 1920 x 1080 back buffer. The home cache is dropped in
// every iteration so that the drawing is measured, not the cache.
#include "bench/BigBoardMain.h"
#include "bench/FullView.h"
#include "bench/ZoomedView.h"

#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"

#include <benchmark/benchmark.h>

namespace {

TForm2* window = nullptr;

void DropHomeCache() {
    window->TopHomeCached = false;
    window->BottomHomeCached = false;
}

void BM_HomeView(benchmark::State& state) {
    LoadBoardView(window, false);
    for (auto _ : state) {
        DropHomeCache();
        DrawBoard(window, FullViewOptions());
    }
}
BENCHMARK(BM_HomeView)->Unit(benchmark::kMillisecond);

void BM_ZoomedView(benchmark::State& state) {
    window->DeferRedraw = true;
    LoadBoardView(window, false);
    window->DeferRedraw = false;
    ZoomIntoBigBoard(*window, BigBoard::Width / 2, BigBoard::Height / 2, 0.05f);
    for (auto _ : state) {
        DropHomeCache();
        DrawBoard(window, FullViewOptions());
    }
}
BENCHMARK(BM_ZoomedView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunOnBigBoard(argc, argv, {}, 1920, 1080, [](TForm2& board) { window = &board; });
}
