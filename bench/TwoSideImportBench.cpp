// The two-side board point file import: a pair of 100,000 records each, as
// the station's own Output File writes them, read into "ApsW.QRN". It should
// stay under 0.2 s.
#include "bench/BoardSession.h"

#include "platform/system/files/Paths.h"
#include "station/document/Form2.h"
#include "station/output/TwoSidePointFile.h"
#include "station/shell/Form1.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kPointsPerSide = 100000;
// A fixed seed gives the same board on each run, so timings compare like with like.
constexpr unsigned kSeed = 58;
// A moment of writing with a gap of 225 bytes.
constexpr std::uint16_t kDateCode = 20820, kTimeCode = 5920;

TForm2* window = nullptr;
AnsiString firstFile, secondFile, output;

// Points over a board of 400 x 300 mm, on both sides.
void WritePair(const fs::path& first, const fs::path& second) {
    std::mt19937 random(kSeed);
    // Board units here are 40 to the millimetre: 400 mm x 40 = 16000 and 300 mm x 40 = 12000.
    std::uniform_real_distribution<float> x(0, 16000), y(0, 12000);
    std::vector<BoardRecords::POINT_DATA> points(2 * kPointsPerSide);
    for (int i = 0; i < 2 * kPointsPerSide; ++i) {
        BoardRecords::POINT_DATA& p = points[i];
        p.Chnb = i % kPointsPerSide;
        // Nets take three consecutive points while the side alternates, so each full net spans
        // both sides: points 0, 1 and 2 form net 0 on sides 0, 1 and 0.
        p.Net = i / 3;
        p.X = p.ImportX = p.FixtureX = x(random);
        p.Y = p.ImportY = p.FixtureY = y(random);
        p.PadHalfWidth = p.PadHalfHeight = 10;
        p.Side = static_cast<std::int16_t>(i % 2);
    }
    BoardRecords::POINT_FILE_HEADER header;
    for (const auto& [path, side] : {std::pair{first, 0}, std::pair{second, 1}}) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the import opens it.
        std::ofstream(path, std::ios::binary) << TwoSidePointFile::FileBytes(
            header, static_cast<int>(points.size()), points.data(), side, kDateCode, kTimeCode);
    }
}

void BM_TwoSideImport(benchmark::State& state) {
    for (auto _ : state)
        if (!window->ImportBoardPointFiles(firstFile, secondFile, output, 0, PointSets::Aps))
            throw std::runtime_error("the two-side import failed");
    // One header and 200,000 records, since both inputs merge into a single file. The check sits
    // outside the timed loop and sees the output of the last pass.
    const auto expected =
        sizeof(BoardRecords::POINT_FILE_HEADER) + 2 * kPointsPerSide * sizeof(BoardRecords::POINT_DATA);
    if (fs::file_size(Platform::NativePath(output)) != expected) throw std::runtime_error("points were lost");
    state.counters["points"] = 2 * kPointsPerSide;
}

BENCHMARK(BM_TwoSideImport)->Name("two_side_import")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Takes the benchmark library's own flags out of argv before the session gets the rest.
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        const fs::path scratch = session.Scratch();
        WritePair(scratch / "BOARD.TOP", scratch / "BOARD.BOT");
        firstFile = Platform::WindowsPath((scratch / "BOARD.TOP").string());
        secondFile = Platform::WindowsPath((scratch / "BOARD.BOT").string());
        output = Platform::WindowsPath((scratch / "ApsW.QRN").string());
        // The benchmark function receives only its state, so the window and paths must be set
        // before the run starts.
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
