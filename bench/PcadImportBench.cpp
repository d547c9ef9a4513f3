// RunCadImport of a P-CAD database text of 50,000 pins: 5,000 instances of
// 500 definitions of 10 pins, on both sides, at every quarter turn and some
// free angles, from the file to the written intermediate point text.
#include "cadreader/import/CadImport.h"
#include "bench/CadImportInputs.h"
#include "platform/system/files/AtomicFile.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <random>
#include <string>

namespace {

using CadImportInputs::kTextFile;

constexpr int kDefinitions = 500;
constexpr int kPinsPerDefinition = 10;
constexpr int kInstances = 5000;
constexpr int kPcadNets = 8000;
constexpr char kPcadFile[] = "C:\\IMPORT\\BIG.PDF";

// Builds the whole database text in memory: the definitions with their pins, then the instances
// that refer to them by name. Braces are doubled in the format strings, where a single one would
// open a placeholder.
std::string BigPcadFile() {
    std::mt19937 random(106);
    std::string file =
        "{COMPONENT \"BENCH.PCB\"\r\n {ENVIRONMENT\r\n  {PDIFvrev 3.5}\r\n  {DBunit \"MIL\"}\r\n  {DBgrid 1}\r\n }\r\n"
        " {SYMBOL\r\n";
    for (int d = 0; d < kDefinitions; ++d) {
        file += fmt::format("  {{COMP_DEF PKG{}.PRT\r\n   {{PIN_DEF\r\n", d);
        // Ten pins make two rows of five. Pin 7 gives 6 % 5 * 100 = 100 and 6 / 5 * 300 = 300.
        for (int p = 1; p <= kPinsPerDefinition; ++p)
            file += fmt::format("    {{P {} {{Lq 0}}{{Ploc {} {}}}}}\r\n", p, (p - 1) % 5 * 100, (p - 1) / 5 * 300);
        file += "   }\r\n  }\r\n";
    }
    file += " }\r\n {DETAIL\r\n  {SUBCOMP\r\n";
    for (int i = 0; i < kInstances; ++i) {
        file += fmt::format("   {{I PKG{}.PRT U{}\r\n    {{CN", random() % kDefinitions, i + 1);
        // One net name for each pin of the definition, drawn separately, so a net may occur twice
        // in one instance.
        for (int p = 0; p < kPinsPerDefinition; ++p) file += fmt::format(" NET{}", random() % kPcadNets);
        file += fmt::format("}}\r\n    {{Pl {} {}}}\r\n    {{Ro {}}}\r\n", random() % 100000, random() % 80000, i % 4);
        if (i % 2 == 1) file += "    {Ps \"B\"}\r\n";
        // The numbers 3, 13, 23 and so on are odd, so these instances also carry the side entry
        // above. Instance 13 has quarter turn 1, side B and the free angle 30.
        if (i % 10 == 3) file += "    {Pa 30}\r\n";
        file += "   }\r\n";
    }
    file += "  }\r\n }\r\n}\r\n";
    return file;
}

void BM_RunCadImportPcad(benchmark::State& state) {
    // Building and writing the input happens before the loop and is not timed.
    if (!Platform::WriteFileAtomically(kPcadFile, BigPcadFile())) {
        state.SkipWithError("the P-CAD file could not be written");
        return;
    }
    const char* arguments[] = {"", "PCAD", kPcadFile, kTextFile};
    for (auto _ : state)
        if (QzRdCad::RunCadImport(4, arguments) != 1) state.SkipWithError("the conversion failed");
    // The count comes from the constants, 5,000 x 10, and not from what the conversion found.
    state.counters["pins"] = kInstances * kPinsPerDefinition;
}
BENCHMARK(BM_RunCadImportPcad)->Unit(benchmark::kMillisecond);

}  // namespace
