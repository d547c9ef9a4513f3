// The TTU repair data of the benchmark board: 20,000 test points and the
// outer layers of 125,000 records each, every listed record of a point's net
// found through the index by net. Measured: the text and the file written
// whole. It should stay under 1 s.
#include "bench/BigBoardMain.h"

#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/Paths.h"
#include "station/document/Form2.h"
#include "station/output/TtuRepairData.h"
#include "station/output/UniversalWriters.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>

namespace {

TForm2* window = nullptr;
std::string outFile;

TtuRepairData::Source SourceOf(const TForm2& w, int keyInMode) {
    TtuRepairData::Source s;
    s.header = &w.ApsHeader;
    s.points = w.ApsPoints;
    s.count = w.ApsCount;
    s.top = {w.TopImage, w.TopImageCount};
    s.bottom = {w.BottomImage, w.BottomImageCount};
    s.keyInMode = keyInMode;
    s.viewSide = w.Side;
    return s;
}

void BM_TtuRepairFile(benchmark::State& state) {
    const TtuRepairData::Source source = SourceOf(*window, static_cast<int>(state.range(0)));
    int nets = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = TtuRepairData::Text(source, nets);
        if (!Platform::ReplaceFileContents(outFile, UniversalTest::TextModeBytes(text)))
            throw std::runtime_error("the TTU file could not be written");
        bytes = text.size();
    }
    state.counters["nets"] = nets;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["records"] = window->TopImageCount + window->BottomImageCount;
}
// Key-in mode 0 (channel lines) and 1 (grid lines).
BENCHMARK(BM_TtuRepairFile)->Name("ttu_repair_file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunOnBigBoard(argc, argv, {}, 640, 480, [](TForm2& board) {
        window = &board;
        if (!board.ApsPoints || board.ApsCount != BigBoard::Size{}.testPoints)
            throw std::runtime_error("the board's test points were not loaded");
        if (board.BottomImageCount != BigBoard::Size{}.recordsPerLayer)
            throw std::runtime_error("the bottom buffer does not hold the last layer");
        outFile = Platform::NativePath(board.BoardFolder + "\\BIG.TTU");
    });
}
