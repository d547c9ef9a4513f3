// One move of Shift Any Map on the benchmark board (8 layers of 125,000
// records, paint box 1920 x 1080, home view, the preview redrawn rather than
// taken from the screen): the move's first slice and the slices the drawing
// timer runs after it, until the preview is whole. No slice should take
// longer than 100 ms, so that the window answers the mouse between them, and
// the whole preview of one move should stay under 0.3 s.
#include "bench/BigBoardMain.h"

#include "platform/forms/Menus.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/view/TimeSlices.h"
#include "station/view/ToolModes.h"
#include "station/view/ViewTransform.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

TForm2* window = nullptr;
constexpr int kPressX = 960;
constexpr int kPressY = 540;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_DragPanSlices(benchmark::State& state) {
    Form1->Tag = ToolMode::DragPan;
    window->FormMouseDown(nullptr, mbLeft, {}, kPressX, kPressY);
    double longestSlice = 0;
    long long slices = 0;
    int step = 0;
    for (auto _ : state) {
        // Moves of a different length each time, as a hand makes them.
        window->DragEndX = kPressX + 40 + step % 7;
        window->DragEndY = kPressY - 25 + step % 5;
        ++step;
        Clock::time_point sliceStart = Clock::now();
        window->DragPanMove();
        for (;;) {
            longestSlice = std::max(longestSlice, MsSince(sliceStart));
            ++slices;
            if (window->ViewState.slices.stage >= kDrawStagesDone) break;
            sliceStart = Clock::now();
            window->DrawImageStep();
        }
    }
    window->FormMouseUp(nullptr, mbLeft, {}, window->DragEndX, window->DragEndY);
    state.counters["longest_slice_ms"] = longestSlice;
    state.counters["slices_per_move"] = static_cast<double>(slices) / std::max<long long>(state.iterations(), 1);
}
BENCHMARK(BM_DragPanSlices)->Name("drag_pan_slices")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunOnBigBoard(argc, argv, {}, 1920, 1080, [](TForm2& board) {
        window = &board;
        board.MouseEnabled = true;
        Form1->Light1->Checked = false;
        Form1->ImageFromScreen->Checked = false;
        LoadBoardView(window, false);
    });
}
