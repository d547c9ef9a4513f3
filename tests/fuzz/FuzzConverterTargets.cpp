// External image and netlist formats, through the converter library as the
// station's Open(External) reaches it: the library loaded by its file name,
// its export called with empty texts, and the input chosen in the import
// window's open dialog under the format's filter. The library stays loaded
// for the whole run (each call of its export starts from a fresh state), so
// no input costs a process or a load; the import window is made and left for
// every input, as it is for every call.
#include "tests/fuzz/FuzzEntries.h"

#include "platform/system/program/DynLoad.h"
#include "station/import/Ext2QrnBinding.h"
#include "tests/fuzz/FuzzAnswers.h"
#include "tests/fuzz/FuzzBoard.h"
#include "tests/fuzz/FuzzFiles.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using FuzzFiles::Bytes;

namespace {

// The import window's filters.
constexpr int kLmObjFilter = 1;
constexpr int kGcCamFilter = 2;
constexpr int kParCamFilter = 3;
constexpr int kUCamFilter = 4;
constexpr int kIpc356Filter = 5;
constexpr int kFabmasterFilter = 6;

// The jobs go below "C:\MERVEL\PCB", the data folder the station makes;
// emptied before each input.
constexpr char kJobsFolder[] = "MERVEL\\PCB";

Ext2QrnFunction Export() {
    static const Ext2QrnFunction convert = [] {
        FuzzBoard::ScratchFolder();
        HMODULE library = LoadLibraryA(kExt2QrnLibrary);
        const auto found =
            library ? reinterpret_cast<Ext2QrnFunction>(GetProcAddress(library, kExt2QrnExport)) : nullptr;
        if (!found) {
            std::fprintf(stderr, "cannot bind %s in %s\n", kExt2QrnExport, kExt2QrnLibrary);
            std::abort();
        }
        return found;
    }();
    return convert;
}

// A fresh input folder "C:\INPUT" (or a folder below it) and no jobs.
AnsiString FreshInput(const std::string& below = {}) {
    FuzzFiles::EmptyFolder(kJobsFolder);
    const AnsiString input = FuzzFiles::EmptyFolder(FuzzFiles::kInputFolder);
    return below.empty() ? input : FuzzFiles::EmptyFolder(std::string(FuzzFiles::kInputFolder) + "\\" + below);
}

void Convert(const AnsiString& chosen, int filterIndex) {
    const Ext2QrnFunction convert = Export();
    std::array<std::array<char, kExt2QrnTextSize>, 5> texts{};
    FuzzAnswers::ChooseFiles({chosen}, filterIndex);
    const std::int32_t result =
        convert(texts[0].data(), texts[1].data(), texts[2].data(), texts[3].data(), texts[4].data());
    FuzzAnswers::ForgetChoice();
    FuzzBoard::Trace("filter " + std::to_string(filterIndex) + ": result " + std::to_string(result) + ", job " +
                     texts[4].data());
    FuzzBoard::CheckNoTemporaryFiles("the converter");
}

}  // namespace

int FuzzConverterLmObj(const std::uint8_t* data, std::size_t size) {
    const AnsiString folder = FreshInput();
    Convert(FuzzFiles::Put(folder, "BOARD.OBJ", Bytes(data, size)), kLmObjFilter);
    return 0;
}

int FuzzConverterIpc356a(const std::uint8_t* data, std::size_t size) {
    const AnsiString folder = FreshInput();
    Convert(FuzzFiles::Put(folder, "BOARD.356", Bytes(data, size)), kIpc356Filter);
    return 0;
}

int FuzzConverterIpcNtd(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> files = FuzzFiles::Cut(Bytes(data, size), 2);
    for (const int filter : {kGcCamFilter, kParCamFilter, kUCamFilter}) {
        const AnsiString folder = FreshInput();
        const AnsiString ipc = FuzzFiles::Put(folder, "BOARD.IPC", files[0]);
        if (files.size() > 1) FuzzFiles::Put(folder, "BOARD.NTD", files[1]);
        Convert(ipc, filter);
    }
    return 0;
}

int FuzzConverterFabmaster(const std::uint8_t* data, std::size_t size) {
    static const char* const kSet[] = {"NETS.ASC", "PINS.ASC", "NAILS.ASC"};
    // The set's folder names the board, and so the job folder "BOARD_BV".
    const AnsiString folder = FreshInput("BOARD");
    const std::vector<std::string_view> files = FuzzFiles::Cut(Bytes(data, size), std::size(kSet));
    AnsiString chosen;
    for (std::size_t i = 0; i < files.size(); ++i) chosen = FuzzFiles::Put(folder, kSet[i], files[i]);
    Convert(chosen, kFabmasterFilter);
    return 0;
}
