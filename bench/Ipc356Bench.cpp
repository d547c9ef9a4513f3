// The IPC-D-356A conversion of a production-size file of 100,000 records:
// both passes of the reader with nothing written, and the whole conversion
// into a fresh job folder.
#include "bench/Ipc356Board.h"

#include "converter/LayerSlots.h"
#include "converter/TextPieces.h"
#include "converter/entry/ConverterState.h"
#include "converter/ipc356/Ipc356.h"
#include "converter/job/Converters.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 100000;
constexpr const char* kInput = "C:\\BENCH\\BIG.356";
constexpr const char* kJob = "C:\\MERVEL\\PCB\\BIG";

// A private drive root holding the input file, made once and removed at the end.
struct BenchDrive {
    BenchDrive() {
        std::string folder = (fs::temp_directory_path() / "ipc356-bench-XXXXXX").string();
        if (!mkdtemp(folder.data())) std::abort();
        root = folder;
        setenv("WQZQRNX_DRIVES", folder.c_str(), 1);
        fs::create_directories(root / "c" / "BENCH");
        fs::create_directories(root / "c" / "MERVEL" / "PCB");
        if (!WriteIpc356Board((root / "c" / "BENCH" / "BIG.356").string(), kRecords)) std::abort();
    }
    ~BenchDrive() { fs::remove_all(root); }
    fs::path root;
};

const fs::path& DriveRoot() {
    static const BenchDrive drive;
    return drive.root;
}

void BM_ReadBothPasses(benchmark::State& state) {
    DriveRoot();
    TextPieceReader input;
    if (!input.Open(kInput)) std::abort();
    for (auto _ : state) {
        ResetConversionState();
        Ipc356::LayerScan scan;
        input.Rewind();
        Ipc356::ScanLayers(input, scan);
        // No slot takes a record: the records are parsed, nothing is written.
        ResetLayerSlots();
        input.Rewind();
        Ipc356::ReadRecords(input, scan);
        benchmark::DoNotOptimize(ImageExtents);
    }
}
BENCHMARK(BM_ReadBothPasses)->Unit(benchmark::kMillisecond);

void BM_ConvertIpc356(benchmark::State& state) {
    const fs::path job = DriveRoot() / "c" / "MERVEL" / "PCB" / "BIG";
    JobTypeName = "IPC_D_356A";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(job);
        ResetConversionState();
        state.ResumeTiming();
        if (ConvertIpc356(kInput, kJob) != 1) state.SkipWithError("the conversion failed");
    }
}
BENCHMARK(BM_ConvertIpc356)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
