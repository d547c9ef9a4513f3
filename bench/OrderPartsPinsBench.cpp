// The numbering order of a drag over a whole board: 20,000 parts pins picked
// at once (a 200 x 100 grid at 50 mils, each pin a little off its place),
// ordered by the Normal and by the SMD tool. Every iteration starts from the
// picked order again; the copy is not timed.
#include "bench/BoardSession.h"

#include "station/document/Form2.h"
#include "records/RecordBlocks.h"
#include "station/shell/Form1.h"
#include "station/view/PartsOrder.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;

constexpr int kColumns = 200;
constexpr int kRows = 100;
constexpr float kPitch = 50;

TForm2* window = nullptr;
std::vector<POINT_DATA> picked;

// Pins in a shuffled order, as a drag collects them from the parts array.
std::vector<POINT_DATA> PickedPins() {
    std::vector<POINT_DATA> pins(static_cast<std::size_t>(kColumns) * kRows);
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (std::size_t i = 0; i < pins.size(); ++i) {
        POINT_DATA& p = pins[i];
        p.Chnb = static_cast<std::int32_t>(i);
        p.X = static_cast<float>(i % kColumns) * kPitch + static_cast<float>(next() % 7) - 3;
        p.Y = static_cast<float>(i / kColumns) * kPitch + static_cast<float>(next() % 7) - 3;
        p.PadHalfWidth = p.PadHalfHeight = 15;
    }
    for (std::size_t i = pins.size() - 1; i > 0; --i) std::swap(pins[i], pins[next() % (i + 1)]);
    return pins;
}

void Restore(benchmark::State& state) {
    state.PauseTiming();
    std::copy(picked.begin(), picked.end(), window->PartsPoints);
    window->NumberingRowTolerance = 10;
    state.ResumeTiming();
}

void BM_Normal(benchmark::State& state) {
    for (auto _ : state) {
        Restore(state);
        OrderNormalPoints(window, 0, window->PartsCount - 1, 0);
    }
}
BENCHMARK(BM_Normal)->Name("order_parts_pins/normal")->Unit(benchmark::kMillisecond);

void BM_Smd(benchmark::State& state) {
    for (auto _ : state) {
        Restore(state);
        benchmark::DoNotOptimize(OrderSmdPoints(window, 0, window->PartsCount - 1, 0));
    }
}
BENCHMARK(BM_Smd)->Name("order_parts_pins/smd")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        const std::unique_ptr<TForm2> form(new TForm2(Form1));
        window = form.get();
        picked = PickedPins();
        window->PartsPoints = AllocateRecordBlock<POINT_DATA>(static_cast<std::int64_t>(picked.size()));
        if (!window->PartsPoints) throw std::bad_alloc();
        window->PartsCount = window->PartsCapacity = static_cast<int>(picked.size());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
