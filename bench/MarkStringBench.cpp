// Mark String in a work window pane of 2 MB holding a two-character text
// 50,000 times: every occurrence found, selected and given the marker font,
// with the progress panel redrawn as its percentage grows.
#include "bench/ReaderBenchMain.h"
#include "cadreader/work/TextSearch.h"
#include "cadreader/work/WorkForm.h"
#include "platform/forms/Application.h"
#include "platform/forms/RichEdit.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

namespace {

constexpr int kHits = 50000;
constexpr std::size_t kPaneBytes = 2 * 1024 * 1024;

// Lines of a pin list with the net "AB" once each, padded to 2 MB with text
// that holds no "AB" in either case.
std::string PaneText() {
    std::string text;
    text.reserve(kPaneBytes + 64);
    const std::size_t lineBytes = kPaneBytes / kHits;
    for (int i = 0; i < kHits; ++i) {
        std::string line = fmt::format("U{}.{} AB {} {} TOP", i / 8 + 1, i % 8 + 1, 1000 + i % 9000, 2000 + i % 7000);
        line.resize(lineBytes - 2, ' ');
        text += line + "\r\n";
    }
    return text;
}

void BM_MarkStringInPane(benchmark::State& state) {
    auto* work = new TfrmWork(Application);
    work->SetBounds(64, 40, 1152, 692);
    const AnsiString text(PaneText());
    const QzRdCad::MarkProgress progress{work->PaneProg, work->statTxtL, work->statText, work->ProgBar};
    for (auto _ : state) {
        state.PauseTiming();
        work->RichEdit1->Lines->Text = text;   // drops the marks of the last run
        state.ResumeTiming();
        const int count = QzRdCad::MarkEveryOccurrence(work->RichEdit1, "AB", progress);
        if (count != kHits) state.SkipWithError(fmt::format("{} marked, not {}", count, kHits).c_str());
    }
    state.counters["hits"] = kHits;
    state.counters["bytes"] = static_cast<double>(text.Length());
    delete work;
}
BENCHMARK(BM_MarkStringInPane)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunReaderBenchmarks(argc, argv, "BENCH"); }
