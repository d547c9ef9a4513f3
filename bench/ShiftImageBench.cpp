// Shift Gerber Image's move on the benchmark board: every one of the 8 layer
// files (125,000 records each) read, moved, written whole through the safe
// writer, then the image opened again with its per-net index. The render
// that follows is left out (the board view benchmark times it). It should
// stay under 1.5 s.
#include "bench/BigBoardMain.h"

#include "platform/forms/Menus.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/view/ShiftTools.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

TForm2* window = nullptr;

void BM_ShiftImage(benchmark::State& state) {
    float step = 1;
    for (auto _ : state) {
        ApplyGerberShift(window, false, step, step);
        step = -step;   // back and forth, so that the board stays where it is
    }
    if (window->LayerCount != BigBoard::Size{}.layers) throw std::runtime_error("a layer was lost");
    state.counters["layers"] = window->LayerCount;
    state.counters["records"] = static_cast<double>(window->LayerCount) * BigBoard::Size{}.recordsPerLayer;
}
BENCHMARK(BM_ShiftImage)->Name("shift_image_every_layer")->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char** argv) {
    return RunOnBigBoard(argc, argv, {}, 1920, 1080, [](TForm2& board) {
        window = &board;
        Form1->ShowGerberImage1->Checked = true;
        board.DeferRedraw = true;
    });
}
