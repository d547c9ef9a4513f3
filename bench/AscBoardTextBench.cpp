// The board text of a Fabmaster ASC set of 100,000 pins in 10,000 parts
// with 20,000 nails and 5,000 nets, read and written whole. It should stay
// under 1 s.
#include "bench/BoardSession.h"

#include "platform/system/files/Paths.h"
#include "platform/system/files/TextFiles.h"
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

// The parts times their pins give the 100,000 pins that the check after the timed loop looks for
// in the board text.
constexpr int kParts = 10000;
constexpr int kPinsPerPart = 10;
constexpr int kNails = 20000;
constexpr int kNets = 5000;
// A fixed seed, so that repeated runs of one build convert the same set.
constexpr unsigned kSeed = 62;

// Set by main before the benchmarks run, since a benchmark function is handed nothing but its
// state.
AnsiString setFile, boardText;

// Writes the four files of the set, which are closed when the function returns and so are complete
// before the first conversion. They are opened as binary so that each "\r\n" is written as it
// stands.
void WriteSet(const fs::path& folder) {
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> x(-1.0, 15.0), y(-0.5, 11.0);
    std::uniform_int_distribution<int> nail(1, kNails), net(1, kNets);
    std::ofstream format(folder / "format.asc", std::ios::binary);
    format << "BOARD OUTLINE IN INCH UNITS\r\nX Y\r\n-1.0 -0.5\r\n15.0 -0.5\r\n15.0 11.0\r\n-1.0 11.0\r\n";
    std::ofstream nets(folder / "nets.asc", std::ios::binary);
    for (int n = 1; n <= kNets; ++n) nets << '#' << n << " N" << n << " NET_" << n << "\r\n";
    std::ofstream pins(folder / "pins.asc", std::ios::binary);
    // Parts alternate sides: U0 is marked (B), U1 (T).
    for (int p = 0; p < kParts; ++p) {
        pins << "Part U" << p << (p % 2 ? " (T)" : " (B)") << "\r\n";
        for (int i = 1; i <= kPinsPerPart; ++i)
            pins << "  " << i << ' ' << i << ' ' << x(random) << ' ' << y(random) << " T NET " << nail(random)
                 << "\r\n";
    }
    std::ofstream nails(folder / "nails.asc", std::ios::binary);
    nails << "NAIL X Y TYPE GRID T/B NET NET NAME VIRTUAL PIN/VIA\r\n";
    for (int n = 1; n <= kNails; ++n)
        nails << '$' << n << ' ' << x(random) << ' ' << y(random) << " A B " << (n % 2 ? "(T)" : "(B)") << " #"
              << net(random) << " NAME\r\n";
}

void BM_AscBoardText(benchmark::State& state) {
    for (auto _ : state) Form1->ConvertAscToBoardText(setFile);
    std::string text;
    // Untimed, as the loop has ended. The file must hold the line "PINS: 100000", so a conversion
    // that stops early fails the run instead of giving a good time.
    if (!Platform::ReadWholeFile(boardText, text) ||
        text.find("PINS: " + std::to_string(kParts * kPinsPerPart) + "\r\n") == std::string::npos)
        throw std::runtime_error("the board text lacks its pins");
    state.counters["pins"] = kParts * kPinsPerPart;
}

BENCHMARK(BM_AscBoardText)->Name("asc_board_text")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Takes the benchmark flags out of argv before the session sees the rest.
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        // The folder name matters: the board text is expected inside it as JOB.brd.
        const fs::path folder = fs::path(session.Scratch()) / "JOB";
        fs::create_directories(folder);
        WriteSet(folder);
        setFile = Platform::WindowsPath((folder / "pins.asc").string());
        boardText = Platform::WindowsPath((folder / "JOB.brd").string());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
