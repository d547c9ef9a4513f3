// The parts advance of 200,000 part pins, most without a channel, against
// 100,000 APS points and an ICT grid file of 100 areas of 26 x 40 cells,
// the file read included. It should stay under 0.2 s.
#include "bench/BoardSession.h"
#include "platform/system/files/Paths.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using BoardRecords::ICT_GRID_DATA;
using BoardRecords::POINT_DATA;

constexpr int kPins = 200000;
constexpr int kTestPoints = 100000;
constexpr int kAreasAcross = 10;               // 10 x 10 areas
constexpr int kColumns = 26;
constexpr int kRows = 40;
// A cell is 20 mils square, so an area is 26 x 20 = 520 mils wide and 40 x 20 = 800 high, and the
// 100 areas tile a board of 5200 x 8000 mils without gaps.
constexpr int kAreaWidth = kColumns * 20;     // mils
constexpr int kAreaHeight = kRows * 20;
constexpr int kNets = 40000;
constexpr int kPinsWithChannelEvery = 10;
constexpr int kReferenceChnb = 1;
constexpr unsigned kSeed = 55;

// The window holds a bare pointer into apsPoints once main has set it, so that vector must not
// grow afterwards. partsPoints is the master that the benchmark copies and leaves unchanged.
std::vector<POINT_DATA> apsPoints, partsPoints;
TForm2* window = nullptr;

void MakeBoard() {
    std::mt19937 random(kSeed);
    // The points spread 100 mils past the grid on all sides (x from -100 to 5300), so some of them
    // lie in no area and the run also has to handle misses.
    std::uniform_real_distribution<float> x(-100.0f, kAreasAcross * kAreaWidth + 100.0f);
    std::uniform_real_distribution<float> y(-100.0f, kAreasAcross * kAreaHeight + 100.0f);
    std::uniform_int_distribution<int> net(1, kNets);
    for (int i = 0; i < kTestPoints; ++i) {
        POINT_DATA aps;
        // Channels count from 1 in array order, so channel n sits at index n - 1. Setting the
        // reference point after this loop relies on that.
        aps.Chnb = i + 1;
        aps.Net = net(random);
        aps.ImportX = aps.X = x(random);
        aps.ImportY = aps.Y = y(random);
        apsPoints.push_back(aps);
    }
    // The reference point stands where the file's origin lies on the board.
    apsPoints[kReferenceChnb - 1].ImportX = apsPoints[kReferenceChnb - 1].ImportY = 0;
    for (int i = 0; i < kPins; ++i) {
        POINT_DATA pin;
        // Pins 0, 10, 20 and so on start with a channel, 20,000 in all, and the others start at
        // -1. Pin 0 gets channel 0, which the counter below takes as a channel.
        pin.Chnb = i % kPinsWithChannelEvery == 0 ? i : -1;
        pin.Net = net(random);
        pin.X = x(random);
        pin.Y = y(random);
        partsPoints.push_back(pin);
    }
}

void WriteGrid(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    ICT_GRID_DATA reference;
    reference.ReferenceChnb = kReferenceChnb;
    // Records go out as raw memory, so the file has the struct's layout in this build. The
    // reference record comes first and the 100 areas follow it.
    out.write(reinterpret_cast<const char*>(&reference), sizeof reference);
    for (int i = 0; i < kAreasAcross * kAreasAcross; ++i) {
        ICT_GRID_DATA area;
        area.OrderType = static_cast<std::int16_t>(i % 4);
        area.Columns = kColumns;
        area.Rows = kRows;
        // Area 23 is column 3 of row 2: X1 = 1560, Y1 = 1600, X2 = 2080, Y2 = 2400. Neighbouring
        // areas share their edge.
        area.X1 = (i % kAreasAcross) * kAreaWidth;
        area.Y1 = (i / kAreasAcross) * kAreaHeight;
        area.X2 = area.X1 + kAreaWidth;
        area.Y2 = area.Y1 + kAreaHeight;
        area.FirstLetter = 'A';
        area.FirstNumber = 1;
        area.Swap = static_cast<std::uint8_t>(i % 2);
        out.write(reinterpret_cast<const char*>(&area), sizeof area);
    }
    // A stream keeps its error state, so one test here catches a failed open as well as a write
    // error met so far.
    if (!out) throw std::runtime_error("cannot write the ICT grid file");
}

void BM_PartsAdvance(benchmark::State& state) {
    std::vector<POINT_DATA> pins;
    for (auto _ : state) {
        state.PauseTiming();
        pins = partsPoints;   // the channels taken from nets start again
        // Set again after each copy because the assignment can move the vector's storage, as it
        // does in the first iteration when pins is still empty.
        window->PartsPoints = pins.data();
        state.ResumeTiming();
        window->PartsAdvance1Click(nullptr);
    }
    // The counters describe the pins as the last iteration left them, and are worked out after
    // timing has ended.
    int coded = 0, channelled = 0;
    for (const POINT_DATA& pin : pins) {
        coded += pin.Grid != 0;
        channelled += pin.Chnb >= 0;
    }
    state.counters["pins_in_cells"] = coded;
    state.counters["pins_with_channel"] = channelled;
    // pins is local to this function, so the window must let go of its storage before returning.
    window->PartsPoints = nullptr;
}
BENCHMARK(BM_PartsAdvance)->Name("parts_advance")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // This removes the benchmark library's own flags from argc and argv before the session gets
    // them.
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        MakeBoard();
        // The grid file has to lie in the folder that becomes the window's BoardFolder before the
        // benchmarks run, because reading it is part of the timed click.
        WriteGrid(std::filesystem::path(session.Scratch()) / BoardRecords::IctGridFileName);
        window = new TForm2(Form1);
        window->BoardFolder = Platform::WindowsPath(session.Scratch());
        window->ApsPoints = apsPoints.data();
        window->ApsCount = kTestPoints;
        window->PartsCount = kPins;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // The arrays are the benchmark's, not the window's.
        window->ApsPoints = window->PartsPoints = nullptr;
        window->ApsCount = window->PartsCount = 0;
        delete window;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
