// Tester error reports of 100,000 lines each (the Sink report with 10,000
// boards) loaded into the Key In window's list as its Load command does:
// the file read, the report's reader, the list replaced and, for Sink, the
// board markers rewritten. Each should stay under 1 s.
#include "bench/BoardSession.h"

#include "platform/forms/Application.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/files/Paths.h"
#include "station/repair/KeyInForm.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kReportLines = 100000;
constexpr int kSinkBoards = 10000;
constexpr int kLinesPerBoard = kReportLines / kSinkBoards;
constexpr const char* kFolder = "C:\\REPORTS\\";

struct Report {
    const char* name;
    const char* file;
    int type;
    // The report's line i (without its line end).
    std::function<std::string(int)> line;
    // The list lines it gives.
    int listLines;
};

// Faults of one board each follow its board line; coordinates stay in the
// range of a 400 x 300 mm board in mils.
std::vector<Report> Reports() {
    return {
        {"error_reports/lm", "LM.TXT", KeyInFileTypes::LmReport,
         [](int i) { return fmt::format("FAIL|N:{:06}|F:{},5:{}/{}|", i, i % 9000, i % 7000, i % 5000); },
         kReportLines * 2},
        {"error_reports/sink", "SINK.DFT", KeyInFileTypes::SinkReport,
         [](int i) {
             const int inBoard = i % kLinesPerBoard;
             return inBoard == 0 ? fmt::format("#### {}", i / kLinesPerBoard + 1) : std::to_string(1 + i % 4096);
         },
         kSinkBoards * (1 + kLinesPerBoard / 2)},   // nine channels: four pairs and one alone
        {"error_reports/atg", "ATG.FGF", KeyInFileTypes::AtgReport,
         [](int i) {
             if (i % kLinesPerBoard == 0) return fmt::format("Board S/N. {}  Auto # {:04}", i, i / kLinesPerBoard + 1);
             return fmt::format("{} ({},{},T) ({},{},B)", i % 2 ? "SH" : "OP", i % 16000, i % 12000, i % 15000, i % 11000);
         },
         kReportLines},
        {"error_reports/circuit_line", "CL.ASC", KeyInFileTypes::CircuitLineReport,
         [](int i) {
             if (i % kLinesPerBoard == 0) return fmt::format("PCB {}", i / kLinesPerBoard + 1);
             return fmt::format("{}X{}.5 Y{} X{} @Y{}.25", i % 3 ? "" : "@", i % 16000, i % 12000, i % 15000, i % 11000);
         },
         kReportLines},
        {"error_reports/os", "OS.ERP", KeyInFileTypes::OsReport,
         [](int i) {
             return fmt::format("BOARD{:05}: 1 OPEN x (TX{},Y{}) (BX{},Y{})", i / kLinesPerBoard + 1, i % 16000,
                                i % 12000, i % 15000, i % 11000);
         },
         kReportLines * 2},
    };
}

AnsiString Write(const Report& report) {
    const AnsiString path = AnsiString((std::string(kFolder) + report.file).c_str());
    const std::string native = Platform::NativePath(path);
    fs::create_directories(fs::path(native).parent_path());
    std::ofstream out(native, std::ios::binary);
    for (int i = 0; i < kReportLines; ++i) out << report.line(i) << "\r\n";
    if (!out) throw std::runtime_error(std::string("cannot write ") + native);
    return path;
}

void Load(benchmark::State& state, const Report& report, const AnsiString& path) {
    TRichEdit* list = KeyInForm->RichEdit1;
    for (auto _ : state) KeyInForm->LoadErrorFile(report.type, path);
    if (list->Lines->Count != report.listLines)
        state.SkipWithError(fmt::format("{} list lines, not {}", list->Lines->Count.get(), report.listLines).c_str());
    else if (report.type == KeyInFileTypes::SinkReport && list->FindText("#### ", 0, list->GetTextLen(), {}) >= 0)
        state.SkipWithError("a board marker was left unchanged");
    state.counters["report_lines"] = kReportLines;
    state.counters["list_lines"] = list->Lines->Count.get();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        Application->CreateForm(KeyInForm);
        for (const Report& report : Reports()) {
            const AnsiString path = Write(report);
            benchmark::RegisterBenchmark(report.name, Load, report, path)->Unit(benchmark::kMillisecond);
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
