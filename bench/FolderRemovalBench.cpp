// Removing a board folder and carrying an older board's own files, on the
// trees that a walk through rebuilt Windows paths could not do in time: a
// chain of 1,000 folders (deeper than any path can be long), and 4,000 file
// names that the English code page cannot hold. Delete Board removes the
// folder; an unpack over the board copies the tree into the new board and
// removes the old one. Each should stay well under 2 s. And the tidy that
// starts every unpack, on a data folder where 10,000 stopped replaces left
// old boards set aside that it keeps: under 2 s too.
#include "bench/ReaderBenchMain.h"

#include "platform/system/files/Paths.h"
#include "station/shell/BoardFolderReplace.h"
#include "station/shell/SelBoardName.h"
#include "support/HostileFolders.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 1000;
constexpr int kNames = 4000;
constexpr char kLevelName[] = "a-folder-of-the-tree";

std::string Data() { return Platform::NativePath("C:\\DATA"); }

// Delete Board handles at most 1,024 entries of a folder in each of its two
// passes, as the station does: its names are spread over folders.
constexpr int kNamesPerFolder = 1000;

// The technician's folder of the board B7: the deep chain, or the many names.
void WriteTree(const std::string& folder, bool deep) {
    if (deep) HostileFolders::WriteDeepTree(folder, kLevels, kLevelName);
    else HostileFolders::WriteNamesOutsideTheCodePage(folder, kNames);
}

void CheckTree(const std::string& folder, bool deep) {
    const bool whole = deep ? HostileFolders::DeepTreeLevels(folder, kLevelName) == kLevels
                            : std::distance(fs::directory_iterator(folder), fs::directory_iterator()) == kNames;
    if (!whole) throw std::runtime_error("the tree was not carried whole: " + folder);
}

// Delete Board on a board that holds the tree.
void DeleteBoard(benchmark::State& state, bool deep) {
    const std::string board = Data() + "/B7";
    for (auto _ : state) {
        state.PauseTiming();
        if (deep) WriteTree(board + "/NOTES", deep);
        for (int i = 0; !deep && i < kNames / kNamesPerFolder; ++i)
            HostileFolders::WriteNamesOutsideTheCodePage(board + "/NOTES" + std::to_string(i), kNamesPerFolder);
        state.ResumeTiming();
        if (!TSelBoardName::DeleteNativeFolder(board)) throw std::runtime_error("the board stayed");
    }
    if (fs::exists(board)) throw std::runtime_error("the board stayed");
}

// An unpacked board B7 put in place of the data folder's B7, whose tree
// goes on into it: the tree copied, then the old board removed. The board
// each run leaves is the older board of the next.
void ReplaceBoard(benchmark::State& state, bool deep) {
    const std::string staging = Data() + "-staging";
    WriteTree(Data() + "/B7/NOTES", deep);
    for (auto _ : state) {
        state.PauseTiming();
        fs::create_directories(staging + "/B7/TOP");
        std::ofstream(staging + "/B7/LayerName.QRN") << "TOP\r\n";
        std::ofstream(staging + "/B7/TOP/QRNW.QZL") << "layer";
        state.ResumeTiming();
        std::string failed;
        if (!ReplaceBoardFolder(staging + "/B7", Data(), "B7", failed)) throw std::runtime_error("failed: " + failed);
    }
    CheckTree(Data() + "/B7/NOTES", deep);
    fs::remove_all(Data() + "/B7/NOTES");
}

// A data folder where `count` replaces, on a file system that cannot swap,
// were stopped once the old board was set aside and the board's name taken
// by another program's folder: each set-aside with the record of its
// board's name, its staging folder holding the new board, its lock file,
// and the folder that took the name. The tidy keeps them all, since each
// set-aside may be the only copy of its board. The folder's entries in all.
std::int64_t WriteKeptSetAsides(const std::string& data, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        char unique[8];
        std::snprintf(unique, sizeof unique, "%06lld", static_cast<long long>(i));
        const std::string board = std::string("B") + unique;
        const std::string holder = data + "/.wq-replaced-" + unique;
        fs::create_directories(holder);
        std::ofstream(holder + "/KeyInNoteData.dat") << "notes";
        std::ofstream(holder + ".name") << board;
        fs::create_directories(data + "/.wq-unpacked-" + unique + "/TOP");
        std::ofstream(data + "/.wq-unpacked-" + unique + ".lock").flush();
        fs::create_directories(data + "/" + board);
    }
    return 5 * count;
}

// The tidy that starts an unpack, on the kept set-asides: one listing of
// the data folder, where it listed it again for each set-aside.
void TidyKeptSetAsides(benchmark::State& state) {
    const std::string data = Platform::NativePath("C:\\TIDY");
    const std::int64_t entries = WriteKeptSetAsides(data, state.range(0));
    for (auto _ : state) TidyStagingFolders(data);
    if (std::distance(fs::directory_iterator(data), fs::directory_iterator()) != entries)
        throw std::runtime_error("the tidy changed what it should keep");
    fs::remove_all(data);
}

BENCHMARK_CAPTURE(DeleteBoard, 1000_levels, true)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(DeleteBoard, 4000_names_outside_the_code_page, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(ReplaceBoard, 1000_levels, true)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(ReplaceBoard, 4000_names_outside_the_code_page, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TidyKeptSetAsides)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunReaderBenchmarks(argc, argv, "DATA"); }
