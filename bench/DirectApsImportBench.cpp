// The direct readers of other testers' point files: a HIOKI pair and a QT
// FAT file of 100,000 points each read into "ApsW.QRN". Each should stay
// under 0.5 s.
#include "bench/BoardSession.h"

#include "platform/system/files/Paths.h"
#include "station/document/Form2.h"
#include "station/import/ApsReaders.h"
#include "station/shell/Form1.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// Times two point-file readers on generated input. main writes the input files into the session's
// scratch folder, stores their paths in the globals below and creates the window; only then may
// the benchmarks run, since they take everything from those globals. Both readers go through
// Import, which repeats the read and then checks the size of the shared output file.
constexpr int kPoints = 100000;
constexpr unsigned kSeed = 61;
constexpr int kGridMode = 1;

TForm2* window = nullptr;
AnsiString topSpd, bottomSpd, fatFile, output;

// Points in micrometres over a board of 400 x 300 mm.
void WriteSpd(const fs::path& path, int points, unsigned seed) {
    // A fixed seed gives the same points on each run. The last number on a line goes up every
    // three points: i = 0, 1, 2 give 1 and i = 3 gives 2.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(0, 400000), y(0, 300000);
    std::ofstream out(path, std::ios::binary);
    out << "; HIOKI SPD\r\n";
    for (int i = 0; i < points; ++i)
        out << (i + 1) << ' ' << x(random) << ".0 " << y(random) << ".0 " << (i / 3 + 1) << "\r\n";
}

// Points in tenths of a micrometre, in two blocks.
void WriteFat(const fs::path& path) {
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> x(0, 4000000), y(0, 3000000);
    std::ofstream out(path, std::ios::binary);
    out << "QT FAT\r\n";
    for (int i = 0; i < kPoints; ++i) {
        // With 100,000 points a block line is written at i = 0 as @1 and at i = 50,000 as @2.
        if (i % (kPoints / 2) == 0) out << '@' << (i / (kPoints / 2) + 1) << " begin\r\n";
        // Drawn into variables first because each coordinate is written twice, coarse and full:
        // 1234567 appears as 1234 and as 1234567.
        const int px = x(random), py = y(random);
        out << (i / 3 + 1) << ' ' << (i + 1) << ' ' << px / 1000 << ' ' << py / 1000 << ' ' << px << ' ' << py
            << (i % 2 ? " T " : " B ") << "0\r\n";
    }
}

// A failed read throws instead of skipping the benchmark, so it reaches the catch in main and the
// program returns 1.
void Import(benchmark::State& state, const std::function<bool()>& read) {
    for (auto _ : state)
        if (!read()) throw std::runtime_error("the import failed");
    // One header plus a fixed-size record per point, so a dropped or an extra point changes the
    // size. The check follows the loop: it costs no measured time and sees the last run's output.
    const auto expectedSize = sizeof(BoardRecords::POINT_FILE_HEADER) + kPoints * sizeof(BoardRecords::POINT_DATA);
    if (fs::file_size(Platform::NativePath(output)) != expectedSize) throw std::runtime_error("points were lost");
    state.counters["points"] = kPoints;
}

void BM_Hioki(benchmark::State& state) {
    Import(state, [] { return ReadHiokiSpdData(window, topSpd, bottomSpd, output, PointSets::Aps); });
}
void BM_QtFat(benchmark::State& state) {
    Import(state, [] { return ReadQtFatData(window, fatFile, output, kGridMode); });
}
BENCHMARK(BM_Hioki)->Name("direct_aps_import/hioki_two_sides")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtFat)->Name("direct_aps_import/qt_fat")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Takes the benchmark library's own flags out of argc and argv before the session gets them.
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        const fs::path scratch = session.Scratch();
        // Each side holds half the points, so the pair together gives the 100,000 that Import
        // expects. The second seed differs to keep the sides from having identical coordinates.
        WriteSpd(scratch / "TOP.SPD", kPoints / 2, kSeed);
        WriteSpd(scratch / "BOT.SPD", kPoints / 2, kSeed + 1);
        WriteFat(scratch / "BOARD.FAT");
        topSpd = Platform::WindowsPath((scratch / "TOP.SPD").string());
        bottomSpd = Platform::WindowsPath((scratch / "BOT.SPD").string());
        fatFile = Platform::WindowsPath((scratch / "BOARD.FAT").string());
        output = Platform::WindowsPath((scratch / "ApsW.QRN").string());
        window = new TForm2(Form1);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // Deleted inside the try block, while the session that was created before it still exists.
        delete window;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
