// The BOM conversion of 5,000 parts against a work grid of 50,000 pins:
// lines into parts, the repeated-part check, and the pairing in both name
// modes; and one BOM line of about a megabyte, a list of 150,000 parts.
#include "cadreader/bom/BomConversion.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

constexpr int kBomParts = 5000;
constexpr int kPinsPerPart = 10;
constexpr int kWorkRows = kBomParts * kPinsPerPart;
constexpr int kPartsPerLine = 5;
constexpr int kLongListParts = 150000;

// Five parts a line; the last part of every line the work grid lacks.
std::vector<std::string> BomLines() {
    std::vector<std::string> lines;
    for (int first = 0; first < kBomParts; first += kPartsPerLine) {
        std::string list;
        for (int i = first; i < first + kPartsPerLine; ++i) list += fmt::format("{}U{}", list.empty() ? "" : ",", i + 1);
        lines.push_back(fmt::format("{} {}K{}", list, first % 97 + 1, first % 10));
    }
    return lines;
}

// Pins of the parts in name order, skipping every fifth part.
std::vector<QzRdCad::WorkRowCells> WorkRows() {
    std::vector<QzRdCad::WorkRowCells> rows;
    rows.reserve(kWorkRows);
    for (int part = 0; rows.size() < static_cast<std::size_t>(kWorkRows); ++part) {
        if (part % kPartsPerLine == kPartsPerLine - 1) continue;
        for (int pin = 1; pin <= kPinsPerPart && rows.size() < static_cast<std::size_t>(kWorkRows); ++pin)
            rows.push_back({std::to_string(rows.size() + 1), fmt::format("U{}-{}", part + 1, pin), "NET"});
    }
    return rows;
}

void BM_BomConversion(benchmark::State& state) {
    QzRdCad::BomConversionSettings settings;
    settings.fullName = state.range(0) != 0;
    const auto lines = BomLines();
    const auto work = WorkRows();
    std::size_t gridRows = 0;
    for (auto _ : state) {
        auto bom = QzRdCad::ConvertBomText(lines, settings);
        const auto rows = QzRdCad::PairWithWorkGrid(bom.parts, work, settings);
        gridRows = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["grid_rows"] = static_cast<double>(gridRows);
}
BENCHMARK(BM_BomConversion)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The parts of one line, blanks around every separator: the time grows with
// the line's length, not with its square.
void BM_BomLongLine(benchmark::State& state) {
    std::string line;
    for (int i = 1; i <= kLongListParts; ++i) line += fmt::format("{}R{}", i == 1 ? "" : " , ", i);
    const std::vector<std::string> lines = {line + " 10K"};
    std::size_t parts = 0;
    for (auto _ : state) {
        const auto bom = QzRdCad::ConvertBomText(lines, {});
        parts = bom.parts.size();
        benchmark::DoNotOptimize(bom.parts.data());
    }
    state.counters["parts"] = static_cast<double>(parts);
    state.counters["line_bytes"] = static_cast<double>(line.size());
}
BENCHMARK(BM_BomLongLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
