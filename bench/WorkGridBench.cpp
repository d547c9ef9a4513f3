// The work window at production size, 100,000 part pins: Data Trans of an
// IPC-D-356 file into the filled grid, loading the parts point file into the
// grid, and Save of that grid with the conversion and the parts moved onto
// the board.
#include "bench/ReaderBenchMain.h"
#include "cadreader/entry/CallState.h"
#include "cadreader/work/WorkForm.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/files/AtomicFile.h"
#include "records/BoardRecords.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstring>
#include <random>
#include <string>

namespace {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

constexpr int kRecords = 100000;
constexpr int kNets = 20000;
constexpr char kIpcFile[] = "C:\\BENCH\\BIG.IPC";
constexpr char kPartsFile[] = "C:\\BENCH\\PartsW.QRN";
constexpr int kIpcFilter = 2;

std::string BigIpcFile() {
    std::mt19937 random(102);
    std::string file = "C  benchmark board\r\nP  JOB BENCH\r\nP  UNITS CUST 0\r\n";
    for (int i = 0; i < kRecords; ++i) {
        const bool surface = i % 3 != 0;
        file += fmt::format("3{}7{:<14}   {:<6}-{:<4}      PA{:02d}X{:+07d}Y{:+07d}X{:04d}Y{:04d}\r\n",
                            surface ? '2' : '1', fmt::format("NET{}", random() % kNets),
                            fmt::format("{}{}", "RCUJ"[i % 4], i / 8 + 1), i % 8 + 1, surface ? 1 : 2,
                            static_cast<int>(random() % 120000), static_cast<int>(random() % 90000), 400 + i % 200,
                            300 + i % 100);
    }
    return file + "999\r\n";
}

std::string BigPartsFile() {
    std::mt19937 random(103);
    POINT_FILE_HEADER header;
    header.Count = kRecords;
    header.Version = BoardRecords::PointFileVersion;
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (int i = 0; i < kRecords; ++i) {
        POINT_DATA p;
        p.Chnb = i;
        p.Net = static_cast<std::int32_t>(random() % kNets);
        p.ImportX = p.X = static_cast<float>(random() % 120000) / 10;
        p.ImportY = p.Y = static_cast<float>(random() % 90000) / 10;
        p.PadHalfWidth = p.PadHalfHeight = 10;
        p.Shape = 2;
        p.Side = static_cast<std::int16_t>(i % 2);
        const std::string name = fmt::format("{}{}.{}", "RCUJ"[i % 4], i / 8 + 1, i % 8 + 1);
        std::memcpy(p.PartsId, name.data(), name.size());
        const std::string net = fmt::format("NET{}", p.Net);
        std::memcpy(p.Contents, net.data(), net.size());
        bytes.append(reinterpret_cast<const char*>(&p), sizeof p);
    }
    return bytes;
}

// A fresh work window, as RdCad creates it for a board, at the size it
// takes on a screen of 1280 x 800 (not shown: its grid draws the cells in
// view as it does on the screen).
TfrmWork* NewWorkWindow() {
    QzRdCad::ResetCallState();
    QzRdCad::PartsFilePath = kPartsFile;
    auto* work = new TfrmWork(Application);
    work->SetBounds(64, 40, 1152, 692);
    return work;
}

void BM_DataTransIpcToGrid(benchmark::State& state) {
    if (!Platform::WriteFileAtomically(kIpcFile, BigIpcFile())) {
        state.SkipWithError("the IPC-D-356 file could not be written");
        return;
    }
    TfrmWork* work = NewWorkWindow();
    work->OpenFile1->FileName = kIpcFile;
    work->OpenFile1->FilterIndex = kIpcFilter;
    for (auto _ : state) {
        work->btnTranClick(work->btnTran);
        if (work->StrGrid->RowCount != kRecords + 1) state.SkipWithError("the grid was not filled");
    }
    state.counters["records"] = kRecords;
    delete work;
}
BENCHMARK(BM_DataTransIpcToGrid)->Unit(benchmark::kMillisecond);

void BM_LoadPartsFileIntoGrid(benchmark::State& state) {
    if (!Platform::WriteFileAtomically(kPartsFile, BigPartsFile())) {
        state.SkipWithError("the parts point file could not be written");
        return;
    }
    TfrmWork* work = NewWorkWindow();
    for (auto _ : state) {
        work->ConvertPartsFileToText(kPartsFile, QzRdCad::TmpDatPath());
        if (work->StrGrid->RowCount != kRecords + 1) state.SkipWithError("the grid was not filled");
    }
    state.counters["records"] = kRecords;
    delete work;
}
BENCHMARK(BM_LoadPartsFileIntoGrid)->Unit(benchmark::kMillisecond);

// Board extents far from the parts: every save moves them. With the argument
// 1 the grid is sorted by its X column first, so the save puts the rows back
// in load order.
constexpr int kXColumn = 3;

void BM_SaveGridWithRecentring(benchmark::State& state) {
    const std::string parts = BigPartsFile();
    TfrmWork* work = NewWorkWindow();
    QzRdCad::BoardMaxX = 50000;
    QzRdCad::BoardMaxY = 40000;
    QzRdCad::BoardMinX = 30000;
    QzRdCad::BoardMinY = 20000;
    for (auto _ : state) {
        state.PauseTiming();
        if (!Platform::WriteFileAtomically(kPartsFile, parts)) state.SkipWithError("the parts point file was not written");
        work->ConvertPartsFileToText(kPartsFile, QzRdCad::TmpDatPath());
        QzRdCad::DataModified = true;
        QzRdCad::SaveFromExit = true;
        QzRdCad::RdCadResult = 0;
        if (state.range(0) != 0) {
            work->StrGrid->Col = kXColumn;
            work->pop1SortClick(work->pop1Sort);
        }
        state.ResumeTiming();
        work->btnSaveClick(work->btnSave);
        if (QzRdCad::RdCadResult != 1) state.SkipWithError("the save failed");
    }
    state.counters["records"] = kRecords;
    delete work;
}
BENCHMARK(BM_SaveGridWithRecentring)->ArgName("sorted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunReaderBenchmarks(argc, argv, "BENCH"); }
