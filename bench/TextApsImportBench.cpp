// The Input command's road for other testers' text point files: an L&M UDL
// file and a pair of ATG ZUO files of 100,000 points each read into the
// intermediate point text and converted into "ApsW.QRN". Each should stay
// under 1 s.
#include "bench/BoardSession.h"

#include "platform/system/files/Paths.h"
#include "station/document/Form2.h"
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

// Times ImportViaPointText on input files that main writes into the scratch folder once, before
// the benchmarks run. main then stores their Windows paths in the globals and creates the window,
// and Import uses these for each run, with the same output file every time. A failed import or an
// output of the wrong size throws, so lost points cannot pass as a fast time.
constexpr int kPoints = 100000;
constexpr int kUdlFilter = 4;
constexpr int kAtgFilter = 3;
constexpr unsigned kSeed = 60;

TForm2* window = nullptr;
AnsiString udlFile, topZuo, bottomZuo, output;

// Points spread over a board of 400 x 300 mm, a pair on most lines.
void WriteUdl(const fs::path& path) {
    std::mt19937 random(kSeed);
    // Both bounds are included. 4,000,000 units for 400 mm make a unit a ten-thousandth of a
    // millimetre, so an offset is at most half a millimetre.
    std::uniform_int_distribution<int> x(0, 4000000), y(0, 3000000), offset(-5000, 5000);
    std::ofstream out(path, std::ios::binary);
    out << "UDL L&M\r\n";
    for (int i = 0; i < kPoints; ++i) {
        const int px = x(random), py = y(random);
        // Point 5 is written as 1 P5 T 8192, then its position and offsets, and net 5 / 4 + 1 = 2.
        out << "1 P" << i << (i % 2 ? " T " : " B ") << (i % 5 ? "1 " : "8192 ") << px << ' ' << py << ' '
            << offset(random) << ' ' << offset(random) << ' ' << (i / 4 + 1) << "\r\n";
    }
}

void WriteZuo(const fs::path& path, int points, unsigned seed) {
    std::mt19937 random(seed);
    // Starting at 1 keeps the first point, which begins with 0 0, from matching the closing line
    // of zeros.
    std::uniform_int_distribution<int> x(1, 40000), y(1, 30000);
    std::ofstream out(path, std::ios::binary);
    out << "ATG TR2000 ADAPTER\r\nNr     zeile   x       y\r\n-------zeile--------\r\n";
    for (int i = 0; i < points; ++i)
        out << (i % 256) << ' ' << (i / 256) << ' ' << x(random) << ' ' << y(random) << ' ' << (i / 3 + 1) << "\r\n";
    out << "0 0 0 0 0\r\n";
}

void Import(benchmark::State& state, const AnsiString& first, const AnsiString& second, int filterIndex) {
    for (auto _ : state)
        if (window->ImportViaPointText(first, second, output, filterIndex) != 1)
            throw std::runtime_error("the import failed");
    // Looks at the file of the last run only: one header and 100,000 records, for the pair too,
    // whose files hold 50,000 each.
    const auto expectedSize = sizeof(BoardRecords::POINT_FILE_HEADER) + kPoints * sizeof(BoardRecords::POINT_DATA);
    if (fs::file_size(Platform::NativePath(output)) != expectedSize) throw std::runtime_error("points were lost");
    state.counters["points"] = kPoints;
}

void BM_Udl(benchmark::State& state) { Import(state, udlFile, "", kUdlFilter); }
void BM_ZuoPair(benchmark::State& state) { Import(state, topZuo, bottomZuo, kAtgFilter); }
BENCHMARK(BM_Udl)->Name("text_aps_import/udl")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZuoPair)->Name("text_aps_import/zuo_two_sides")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        const fs::path scratch = session.Scratch();
        WriteUdl(scratch / "BOARD.UDL");
        // kPoints must stay even, or the halves do not add up to the count that Import checks.
        WriteZuo(scratch / "TOP.ZUO", kPoints / 2, kSeed);
        WriteZuo(scratch / "BOT.ZUO", kPoints / 2, kSeed + 1);
        udlFile = Platform::WindowsPath((scratch / "BOARD.UDL").string());
        topZuo = Platform::WindowsPath((scratch / "TOP.ZUO").string());
        bottomZuo = Platform::WindowsPath((scratch / "BOT.ZUO").string());
        output = Platform::WindowsPath((scratch / "ApsW.QRN").string());
        window = new TForm2(Form1);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // Still inside the block, while the session exists.
        delete window;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
