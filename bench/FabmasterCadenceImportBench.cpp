// RunCadImport of a FABMASTER nail list of 50,000 nails and of a CADENCE
// export of 50,000 pins, from the file to the written intermediate point
// text; each should stay under 0.5 s.
#include "cadreader/import/CadImport.h"
#include "cadreader/import/RecordLine.h"
#include "bench/CadImportInputs.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <random>
#include <string>

namespace {

using CadImportInputs::kParts;
using CadImportInputs::kPinsPerPart;
using CadImportInputs::kTextFile;
using CadImportInputs::WriteInput;
// Times RunCadImport on two generated CAD text formats. For each one a generator builds the whole
// file in memory, WriteInput stores it, and Run converts it repeatedly into the same output text
// file. Building and storing happen before the timed loop, so only the conversion is measured.
constexpr int kFabmasterCadenceNets = 5000;
constexpr char kNailList[] = "C:\\IMPORT\\NAILS.ASC";
constexpr char kCadenceExport[] = "C:\\IMPORT\\BIG.ICT";

// Half the nets numbered, half named; one nail in ten on a via, with no pin.
std::string BigNailList() {
    std::mt19937 random(113);
    std::string file = "UNITS MILS\r\nNail    X      Y      Type Grid  T/B  Net     Net Name   Virtual Pin/Via\r\n";
    int nail = 0;
    for (int part = 1; part <= kParts; ++part)
        for (int pin = 1; pin <= kPinsPerPart; ++pin) {
            // Drawn once per nail because three columns depend on it. Net 7 gives 7, #7 and SIG7,
            // while net 8 gives N8, #8 and SIG8.
            const int net = static_cast<int>(random() % kFabmasterCadenceNets) + 1;
            const std::string netText = net % 2 ? fmt::format("{}", net) : fmt::format("N{}", net);
            const std::string point = pin == kPinsPerPart ? "VIA" : fmt::format("PIN U{}.{}", part, pin);
            // Fields are padded to six characters to stay in line with the header; the largest
            // values here have five digits. Nail numbers start at 1 because the counter is raised
            // before use.
            file += fmt::format("${:<6} {:<6} {:<6} 1    100   {}  #{:<6} SIG{:<6} N       {}\r\n", ++nail,
                                random() % 25000, random() % 20000, random() % 2 ? "(T)" : "(B)", netText, net, point);
        }
    return file;
}

std::string BigCadenceExport() {
    static const char* const kLayers[] = {"TOP!TOP", "TOP!BOTTOM", "BOTTOM!BOTTOM"};
    std::mt19937 random(114);
    std::string file = "J!BIG BOARD!INCH!\r\n";
    // Pins 3, 6 and 9 of a part get SOIC8 and the others SOIC14, so one part carries both names.
    // Coordinates are whole ten-thousandths, which four decimals hold exactly: 12345 becomes
    // 1.2345. About one pin in four gets the TP BOT text.
    for (int part = 1; part <= kParts; ++part)
        for (int pin = 1; pin <= kPinsPerPart; ++pin)
            file += fmt::format("S!NET{}!1!A!U{}!X!SOIC{}!V{}!0!0!{}!{:.4f}!{:.4f}!0!0!{}!{}!\r\n",
                                random() % kFabmasterCadenceNets, part, pin % 3 ? 14 : 8, part % 97, pin,
                                (random() % 25000) / 1e4, (random() % 20000) / 1e4,
                                random() % 4 == 0 ? "TP BOT" : "", kLayers[random() % 3]);
    return file;
}

void Run(benchmark::State& state, const char* type, const char* input) {
    // Laid out like a program's argv, with the type, input and output in places 1 to 3; the count
    // passed below must match the number of entries.
    const char* arguments[] = {"", type, input, kTextFile};
    // Only a result of 1 counts as success. SkipWithError marks the benchmark as failed and ends
    // the loop.
    for (auto _ : state)
        if (QzRdCad::RunCadImport(4, arguments) != 1) state.SkipWithError("the conversion failed");
    // Read after the loop, so it shows the count left by the last conversion.
    state.counters["records"] = QzRdCad::ImportRecordCount;
}

void BM_RunCadImportFabmasterNails(benchmark::State& state) {
    // When WriteInput returns false, Run is not called and nothing is converted.
    if (WriteInput(state, kNailList, BigNailList())) Run(state, "FABMASTER", kNailList);
}
BENCHMARK(BM_RunCadImportFabmasterNails)->Unit(benchmark::kMillisecond);

void BM_RunCadImportCadence(benchmark::State& state) {
    if (WriteInput(state, kCadenceExport, BigCadenceExport())) Run(state, "CADENCE", kCadenceExport);
}
BENCHMARK(BM_RunCadImportCadence)->Unit(benchmark::kMillisecond);

}  // namespace
