// The JMT and ATG-ATF readers: a JMT list of 100,000 points (read, sorted by
// channel and written; the side chooser is left out) and an ATG-ATF list of
// 20,000 points stepped into 5 panels (the whole import with its panel
// file). Each should stay under 0.5 s.
#include "bench/BoardSession.h"

#include "platform/system/files/Paths.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/import/ImportedPoints.h"
#include "station/import/JmtData.h"
#include "station/shell/Form1.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kJmtPoints = 100000;
constexpr int kAtfPoints = 20000;
constexpr int kAtfPanels = 5;
constexpr unsigned kSeed = 59;

TForm2* window = nullptr;
AnsiString jmtFile, atfFile, output;

// Points over a board of 400 x 300 mm in random channel order, both sides.
void WriteJmt(const fs::path& path) {
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> x(0, 40000), y(0, 30000), channel(1, kJmtPoints);
    std::ofstream out(path, std::ios::binary);
    out << "JMT POINT LIST\r\nBOARD BENCH\r\n*** DATA BLOCK ***\r\n";
    for (int i = 0; i < kJmtPoints; ++i)
        out << (i / 3 + 1) << ",0," << x(random) << ',' << y(random) << ',' << (i % 2) << ",0,0,0,0,0,0,0,"
            << channel(random) << "\r\n";
}

// One panel of 80 x 60 mm, stepped four times to the right.
void WriteAtf(const fs::path& path) {
    std::mt19937 random(kSeed + 1);
    std::uniform_int_distribution<int> x(0, 8000), y(0, 6000);
    std::ofstream out(path, std::ios::binary);
    out << "ATG-ATF BENCH\r\nUNIT:MM:100\r\nSTEP:" << kAtfPanels << ":O:0,0:9000,0\r\n%\r\n";
    for (int i = 0; i < kAtfPoints; ++i)
        out << 'X' << x(random) << 'Y' << y(random) << (i % 3 ? " V1" : " V") << (i % 4 ? "" : " @") << "\r\n";
}

void CheckSize(std::size_t points) {
    const auto expected = sizeof(BoardRecords::POINT_FILE_HEADER) + points * sizeof(BoardRecords::POINT_DATA);
    if (fs::file_size(Platform::NativePath(output)) != expected) throw std::runtime_error("points were lost");
}

void BM_Jmt(benchmark::State& state) {
    for (auto _ : state)
        if (!JmtData::ImportPoints(*window, jmtFile, JmtData::LoadSide::Both, output))
            throw std::runtime_error("the JMT import failed");
    CheckSize(kJmtPoints);
    state.counters["points"] = kJmtPoints;
}

void BM_AtgAtf(benchmark::State& state) {
    for (auto _ : state)
        if (!window->ImportAtgAtfData(atfFile, output)) throw std::runtime_error("the ATG-ATF import failed");
    CheckSize(kAtfPoints * kAtfPanels);
    state.counters["points"] = kAtfPoints * kAtfPanels;
}

BENCHMARK(BM_Jmt)->Name("jmt_atf_import/jmt")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtgAtf)->Name("jmt_atf_import/atg_atf_5_panels")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        const fs::path scratch = session.Scratch();
        WriteJmt(scratch / "BOARD.AN2");
        WriteAtf(scratch / "BOARD.LES");
        jmtFile = Platform::WindowsPath((scratch / "BOARD.AN2").string());
        atfFile = Platform::WindowsPath((scratch / "BOARD.LES").string());
        output = Platform::WindowsPath((scratch / "ApsW.QRN").string());
        window = new TForm2(Form1);
        window->BoardFolder = Platform::WindowsPath(scratch.string());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        delete window;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
