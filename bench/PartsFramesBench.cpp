// Part frames on a production-size board: 200,000 pins in 20,000 parts
// grouped and framed with both frame layers written, and Load Parts Frame of
// a Fabmaster set of 100,000 pins and 20,000 nets (the frame point file, the
// layers, the parts point file and its reload). Each should stay under 1 s.
#include "bench/BoardSession.h"
#include "platform/system/files/Paths.h"
#include "records/FieldCopy.h"
#include "station/document/Form2.h"
#include "station/import/PartsFrames.h"
#include "station/shell/Form1.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
namespace fs = std::filesystem;

constexpr int kPins = 200000;
constexpr int kParts = 20000;
constexpr int kSetPins = 100000;
constexpr int kSetParts = 20000;
constexpr int kNets = 20000;
// Pins of the set that name nets NETS.ASC does not list, as real sets have.
constexpr int kUnlistedNets = 100;
constexpr unsigned kSeed = 63;
constexpr const char* kPrefixes[] = {"U", "R", "C", "Q", "IC", "CN", "u"};
constexpr char kSeparators[] = {'.', '-'};

// The benchmark functions receive nothing but their state, so main shares the folder, the pins and
// the window with them here. All three must be set before the benchmarks run.
std::string scratch;
std::vector<POINT_DATA> pins;
TForm2* window = nullptr;

// Pins of 20,000 parts in random order, each part's pins together on the board.
void MakePins() {
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> part(0, kParts - 1);
    std::uniform_int_distribution<int> offset(-200, 200);
    for (int i = 0; i < kPins; ++i) {
        // The first 20,000 pins go to one part each, so that no part stays empty; the rest are
        // spread at random. The frame count check in BM_GeneratePartsFrame depends on this.
        const int p = i < kParts ? i : part(random);
        POINT_DATA pin{};
        // The name is prefix, part number, separator, pin number. Pin 7 of part 7 becomes U7-7 (7
        // % 7 = 0 picks U, odd parts take the dash), and pin 6 of part 6 becomes u6.6.
        const std::string name = std::string(kPrefixes[p % std::size(kPrefixes)]) + std::to_string(p) +
                                 kSeparators[p % 2] + std::to_string(i);
        CopyTextField(pin.PartsId, name);
        // Parts stand 500 apart in rows of 200. Part 4321 is column 121 of row 21, centred on
        // 60500, 10500. Offsets reach 200 at most, so pin centres of neighbouring parts stay at
        // least 100 apart.
        pin.X = pin.ImportX = static_cast<float>((p % 200) * 500 + offset(random));
        pin.Y = pin.ImportY = static_cast<float>((p / 200) * 500 + offset(random));
        pin.PadHalfWidth = pin.PadHalfHeight = 10;
        pin.Shape = BoardRecords::ShapeRound;
        // The side follows from the part number, so all pins of a part share it; every third part
        // has 1.
        pin.Side = static_cast<std::int16_t>(p % 3 == 0);
        pin.Net = i % kNets + 1;
        pins.push_back(pin);
    }
}

// A Fabmaster set of 100,000 pins in 20,000 parts on 20,000 nets, a few pins
// naming nets beyond them.
void WriteSet(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream nets(folder / "NETS.ASC", std::ios::binary);
    nets << "NET LIST\r\n";
    for (int n = 1; n <= kNets; ++n) {
        char line[64];
        std::snprintf(line, sizeof line, "#%-9d NET%d\r\n", n, n);
        nets << line;
    }
    std::ofstream out(folder / "PINS.ASC", std::ios::binary);
    out << "INCH UNITS\r\n";
    const int pinsPerPart = kSetPins / kSetParts;
    for (int p = 0; p < kSetParts; ++p) {
        out << "Part U" << p << (p % 3 == 0 ? " (B)" : " (T)") << "\r\n";
        for (int k = 0; k < pinsPerPart; ++k) {
            char line[128];
            // Coordinates are in inches. Pin index 2 of part 4321 is at 121 x 0.5 + 2 x 0.05 =
            // 60.6 and 21 x 0.5 = 10.5, on net (21605 + 2) % 20100 + 1 = 1508. Numbers 20001 to
            // 20100 are the unlisted nets, and 400 of the 100,000 pins fall on them.
            std::snprintf(line, sizeof line, "%d %d %.3f %.3f T NET%d\r\n", k + 1, k + 1, (p % 200) * 0.5 + k * 0.05,
                          (p / 200) * 0.5, (p * pinsPerPart + k) % (kNets + kUnlistedNets) + 1);
            out << line;
        }
    }
    if (!nets || !out) throw std::runtime_error("cannot write the Fabmaster set");
}

// Deletes the frame output so that each iteration writes it anew. Both calls accept a path that
// does not exist, so the first iteration needs no special case. The callers pause the timer around
// this.
void RemoveFrames() {
    fs::remove(fs::path(scratch) / BoardRecords::PartsFrameFileName);
    fs::remove_all(fs::path(scratch) / "PartsFrame.Top");
    fs::remove_all(fs::path(scratch) / "PartsFrame.Bot");
}

void BM_GeneratePartsFrame(benchmark::State& state) {
    POINT_FILE_HEADER header{};
    header.Version = BoardRecords::PointFileVersion;
    // The point records are declared to begin directly behind the header.
    header.DataOffset = sizeof header;
    header.Count = kPins;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RemoveFrames();
        state.ResumeTiming();
        frames = GeneratePartsFrame(window, header, pins.data(), kPins, "");
    }
    // Each part has at least one pin, so a complete run must return exactly kParts. The value
    // tested is that of the last iteration.
    if (frames != kParts) state.SkipWithError("not every part was framed");
    state.counters["frames"] = frames;
}
BENCHMARK(BM_GeneratePartsFrame)->Name("parts_frames/generate_200000_pins")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadPartsFrame(benchmark::State& state) {
    // The folder name must match the one main gives to WriteSet.
    const AnsiString set = Platform::WindowsPath(scratch + "/SET");
    for (auto _ : state) {
        state.PauseTiming();
        RemoveFrames();
        state.ResumeTiming();
        LoadPartsFrameSet(*window, set);
    }
    // The test is for equality, so it also fails if repeated loads were to add their pins to those
    // already there.
    if (window->PartsCount != kSetPins) state.SkipWithError("the pins were not loaded");
    state.counters["pins"] = window->PartsCount;
}
BENCHMARK(BM_LoadPartsFrame)->Name("parts_frames/load_100000_pins")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        scratch = session.Scratch();
        MakePins();
        WriteSet(fs::path(scratch) / "SET");
        window = new TForm2(Form1);
        window->BoardFolder = Platform::WindowsPath(scratch);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // The window goes while the session still exists; the session ends with the enclosing
        // block.
        delete window;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
