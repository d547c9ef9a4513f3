// The CAD reader library at production size: RunCadImport of an IPC-D-356
// file of 100,000 test records on 20,000 nets and of a PADS-PERFORM design
// of 50,000 pins on 5,000 parts, from the file to the written intermediate
// point text; and the natural sort of a work grid of 100,000 rows by its
// part names.
#include "bench/CadImportInputs.h"
#include "bench/ReaderBenchMain.h"
#include "cadreader/import/CadImport.h"
#include "cadreader/import/RecordLine.h"
#include "cadreader/work/GridSort.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/files/AtomicFile.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <random>
#include <string>

namespace {

constexpr int kTestRecords = 100000;
constexpr int kNets = 20000;
constexpr int kGridRows = 100000;
constexpr char kIpcFile[] = "C:\\IMPORT\\BIG.IPC";
using CadImportInputs::kTextFile;

// Through-hole and surface records in 0.0001 inch, each net's records
// spread over the file, as a CAD tool writes them net by net but with pins
// of one part on many nets.
std::string BigIpcFile() {
    std::mt19937 random(356);
    std::string file = "C  benchmark board\r\nP  JOB BENCH\r\nP  UNITS CUST 0\r\n";
    for (int i = 0; i < kTestRecords; ++i) {
        const int net = static_cast<int>(random() % kNets);
        const bool surface = i % 3 != 0;
        const std::string reference = fmt::format("{}{}", "RCUJ"[i % 4], i / 8 + 1);
        const std::string hole = surface ? "     " : fmt::format("D{:04d}", 200 + i % 300);
        file += fmt::format("3{}7{:<14}   {:<6}-{:<4}{}{}PA{:02d}X{:+07d}Y{:+07d}X{:04d}Y{:04d}R{:03d}\r\n",
                            surface ? '2' : '1', fmt::format("NET{}", net), reference, i % 8 + 1, " ", hole,
                            surface ? 1 : 0, static_cast<int>(random() % 120000), static_cast<int>(random() % 90000),
                            400 + i % 200, 300 + i % 100, i % 4 == 0 ? 90 : 0);
    }
    file += "999\r\n";
    return file;
}

void BM_RunCadImportIpcD356(benchmark::State& state) {
    if (!Platform::WriteFileAtomically(kIpcFile, BigIpcFile())) {
        state.SkipWithError("the IPC-D-356 file could not be written");
        return;
    }
    const char* arguments[] = {"", "IPCD", kIpcFile, kTextFile};
    for (auto _ : state)
        if (QzRdCad::RunCadImport(4, arguments) != 1) state.SkipWithError("the conversion failed");
    state.counters["records"] = kTestRecords;
}
BENCHMARK(BM_RunCadImportIpcD356)->Unit(benchmark::kMillisecond);

constexpr int kPadsParts = 5000;
constexpr int kPadsPinsPerPart = 10;
constexpr int kPadsPairs = 25000;
constexpr int kPadsPairsPerSignal = 5;
// One pair in this many names a pin listed before: 1 % of the pins.
constexpr int kPadsRepeatEvery = 50;
constexpr char kPadsFile[] = "C:\\IMPORT\\BIG.ASC";

std::string PadsPinName(int pin) {
    return fmt::format("U{}.{}", pin / kPadsPinsPerPart + 1, pin % kPadsPinsPerPart + 1);
}

// A PADS-PERFORM design: the part section, then signals of five pin pairs,
// each pair routed by a first, a middle and a last coordinate line.
std::string BigPadsFile() {
    std::mt19937 random(107);
    std::string file = "!PADS-PERFORM-V4.0-MILS! DESIGN DATABASE ASCII FILE 2.0\r\n*PCB*\r\nUNITS 0\r\n"
                       "MAXIMUMLAYER 4\r\n*PART*       ITEMS\r\n*REMARK* REFNM PTYPENM X Y ORI GLUE MIRROR\r\n";
    for (int part = 1; part <= kPadsParts; ++part)
        file += fmt::format("U{} TYPE{} {} {} 0 U {}\r\n", part, part % 50, random() % 10000, random() % 8000,
                            part % 3 == 0 ? 'M' : 'N');
    file += "*REMARK* *SIGNAL* SIGNAME SIGFLAG\r\n*REMARK* REFNM.PIN REFNM.PIN FLAGS\r\n"
            "*REMARK* XLOC YLOC LAYER SEGMENTWIDTH FLAGS\r\n";
    for (int pair = 0; pair < kPadsPairs; ++pair) {
        if (pair % kPadsPairsPerSignal == 0) file += fmt::format("*SIGNAL* NET{} 0\r\n", pair / kPadsPairsPerSignal);
        const int second = pair % kPadsRepeatEvery == kPadsRepeatEvery - 1 ? 2 * pair - 37 : 2 * pair + 1;
        file += fmt::format("{} {} 0\r\n", PadsPinName(2 * pair), PadsPinName(second));
        for (int line = 0; line < 3; ++line)
            file += fmt::format("{} {} {} 12 0\r\n", random() % 10000, random() % 8000, line == 0 ? 4 : 1);
    }
    file += "*END*\r\n";
    return file;
}

void BM_RunCadImportPadsPerform(benchmark::State& state) {
    if (!Platform::WriteFileAtomically(kPadsFile, BigPadsFile())) {
        state.SkipWithError("the PADS file could not be written");
        return;
    }
    const char* arguments[] = {"", "PADS", kPadsFile, kTextFile};
    for (auto _ : state)
        if (QzRdCad::RunCadImport(4, arguments) != 1) state.SkipWithError("the conversion failed");
    state.counters["pins"] = QzRdCad::ImportRecordCount;
}
BENCHMARK(BM_RunCadImportPadsPerform)->Unit(benchmark::kMillisecond);

// A work grid of part pins in an order of their own, like a CAD file's.
void FillGrid(TStringGrid& grid) {
    std::mt19937 random(116);
    grid.ColCount = 11;
    grid.RowCount = kGridRows + 1;
    grid.FixedCols = 1;
    grid.FixedRows = 1;
    const char* titles[] = {"Item", "Parts/Pins", "Contents", "Xval", "Yval", "Length", "Width", "Net", "Layer",
                            "Shape", "TP(Y/N)"};
    for (int col = 0; col < 11; ++col) grid.Cells[col][0] = titles[col];
    for (int row = 1; row <= kGridRows; ++row) {
        const int part = static_cast<int>(random() % 20000);
        grid.Cells[0][row] = AnsiString(row);
        grid.Cells[1][row] = fmt::format("{}{}.{}", "RCUJ"[part % 4], part, random() % 64 + 1);
        grid.Cells[2][row] = fmt::format("NET{}", random() % kNets);
        for (int col = 3; col <= 6; ++col) grid.Cells[col][row] = fmt::format("{:.1f}", (random() % 100000) / 10.0);
        grid.Cells[7][row] = AnsiString(static_cast<int>(random() % kNets));
        grid.Cells[8][row] = "0";
        grid.Cells[9][row] = "2";
        grid.Cells[10][row] = "0";
    }
}

void BM_SortWorkGridByName(benchmark::State& state) {
    TStringGrid grid(nullptr);
    FillGrid(grid);
    for (auto _ : state) {
        state.PauseTiming();
        QzRdCad::SortWorkGrid(&grid, 0);   // back to the load order
        state.ResumeTiming();
        QzRdCad::SortWorkGrid(&grid, 1);
    }
    state.counters["rows"] = kGridRows;
}
BENCHMARK(BM_SortWorkGridByName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunReaderBenchmarks(argc, argv, "IMPORT"); }
