// The in-circuit test program of a production-size board: 20,000 part pins
// of 2,500 parts (resistors, capacitors, networks, ICs and test points, two
// to 64 pins each) in random order, a tenth of them without a channel.
// Measured: the whole writer for ".PRO" and, from the same random order,
// for ".ITP" and "_ZPC931.ITP", with the program file and the report.
#include "bench/BoardSession.h"

#include "records/FieldCopy.h"
#include "station/document/Form2.h"
#include "records/RecordBlocks.h"
#include "station/output/TestProgramWriter.h"
#include "station/shell/Form1.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;

// Times WriteTestProgram on one set of made-up pins. main opens the session, creates the output
// folder and the form, fills shuffled and allocates the form's pin block. The benchmarks reach all
// this through window and shuffled, so they may run only after that. Write copies shuffled back
// into the block before each call, which gives the three extensions the same input.
constexpr int kPins = 20000;

TForm2* window = nullptr;
std::vector<POINT_DATA> shuffled;

std::vector<POINT_DATA> RandomPins() {
    std::mt19937 random(931);
    const char* prefixes[] = {"R", "C", "RN", "U", "Q", "TP", "L", "D"};
    // Read in step with prefixes: kind 3 is a U with 64 pins, named U12-1 to U12-64 for part 12.
    // Both arrays need as many entries as the modulus of kind.
    const int pinCounts[] = {2, 2, 8, 64, 3, 2, 2, 2};
    std::vector<POINT_DATA> pins;
    for (int part = 1; static_cast<int>(pins.size()) < kPins; ++part) {
        const int kind = static_cast<int>(random() % 8);
        // The second test can cut the last part short, so that exactly kPins pins come out: a U
        // begun at 19,990 gets 10 pins.
        for (int pin = 1; pin <= pinCounts[kind] && static_cast<int>(pins.size()) < kPins; ++pin) {
            POINT_DATA p;
            const std::string name = prefixes[kind] + std::to_string(part) + "-" + std::to_string(pin);
            CopyTextField(p.PartsId, name);
            const std::string contents = std::to_string(random() % 1000) + "K";
            CopyTextField(p.Contents, contents);
            // The size before push_back plus 1 numbers the channels: the first pin gets 1 and the
            // fifth 5, unless the draw gives it -1 for no channel.
            p.Chnb = random() % 10 == 0 ? -1 : static_cast<std::int32_t>(pins.size()) + 1;
            p.Net = static_cast<std::int32_t>(random() % 5000);
            p.X = static_cast<float>(random() % 12000);
            p.Y = static_cast<float>(random() % 9000);
            p.Side = static_cast<std::int16_t>(random() % 2);
            pins.push_back(p);
        }
    }
    std::shuffle(pins.begin(), pins.end(), random);
    return pins;
}

void Write(benchmark::State& state, const char* extension) {
    for (auto _ : state) {
        // The copy is kept out of the time. Without it a call would start from whatever the last
        // one left in the block.
        state.PauseTiming();
        std::copy(shuffled.begin(), shuffled.end(), window->PartsPoints);
        state.ResumeTiming();
        if (WriteTestProgram(window, "C:\\OUT\\BENCH.TX1", extension).IsEmpty())
            state.SkipWithError("the writer failed");
    }
}

void BM_Pro(benchmark::State& state) { Write(state, ".PRO"); }
BENCHMARK(BM_Pro)->Name("test_program/pro")->Unit(benchmark::kMillisecond);
void BM_Itp(benchmark::State& state) { Write(state, ".ITP"); }
BENCHMARK(BM_Itp)->Name("test_program/itp")->Unit(benchmark::kMillisecond);
void BM_Zpc931(benchmark::State& state) { Write(state, "_ZPC931.ITP"); }
BENCHMARK(BM_Zpc931)->Name("test_program/zpc931_itp")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Takes the benchmark flags out of argv before BoardSession gets it.
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        // The native side of C:\OUT, where Write sends its files.
        std::filesystem::create_directories(session.Scratch() + "/drives/c/OUT");
        const std::unique_ptr<TForm2> form(new TForm2(Form1));
        window = form.get();
        shuffled = RandomPins();
        window->PartsPoints = AllocateRecordBlock<POINT_DATA>(static_cast<std::int64_t>(shuffled.size()));
        if (!window->PartsPoints) throw std::bad_alloc();
        window->PartsCount = window->PartsCapacity = static_cast<int>(shuffled.size());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
