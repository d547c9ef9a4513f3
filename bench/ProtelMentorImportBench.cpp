// RunCadImport of a PROTEL PCB text and of a MENTOR neutral file, each of
// 50,000 pins on 10,000 nets, from the file to the written intermediate
// point text.
#include "cadreader/import/CadImport.h"
#include "cadreader/import/RecordLine.h"
#include "bench/CadImportInputs.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using CadImportInputs::kParts;
using CadImportInputs::kPinsPerPart;
using CadImportInputs::kTextFile;
using CadImportInputs::WriteInput;
constexpr int kPins = kParts * kPinsPerPart;
constexpr int kProtelMentorNets = 10000;
constexpr int kPinsPerNet = kPins / kProtelMentorNets;

// The pins in the order the nets list them: each net gathers pins of many
// parts, as a routed board's nets do.
std::vector<int> PinsByNet(std::mt19937& random) {
    std::vector<int> pins(kPins);
    std::iota(pins.begin(), pins.end(), 0);
    std::shuffle(pins.begin(), pins.end(), random);
    return pins;
}

// Writes the components with their pins first and the nets after them, since the nets name pins as
// part and pin number. The parts are written in full before the shuffle, which draws from the same
// generator.
std::string BigProtelFile() {
    std::mt19937 random(108);
    std::string file = "PCB FILE 4\r\n";
    for (int part = 1; part <= kParts; ++part) {
        file += fmt::format("COMP\r\nU{}\r\nDIP{}\r\nTYPE {}\r\n {} {} 60 3 10 7\r\n", part, kPinsPerPart,
                            part % 50, random() % 10000, random() % 8000);
        for (int pin = 1; pin <= kPinsPerPart; ++pin)
            file += fmt::format("CP\r\n{} {} 50 20 2 30 1 1\r\n{}\r\nCT\r\n0 0 10 10 8 7\r\n", random() % 10000,
                                random() % 8000, pin);
        file += "ENDCOMP\r\n";
    }
    const std::vector<int> pins = PinsByNet(random);
    for (int net = 0; net < kProtelMentorNets; ++net) {
        file += fmt::format("NETDEF\r\nNET{}\r\n1\r\n(\r\n", net);
        for (int i = 0; i < kPinsPerNet; ++i) {
            // Net n takes the slice that starts at n * kPinsPerNet. With five pins to a net, net 3
            // takes entries 15 to 19 of the shuffled list.
            const int pin = pins[static_cast<std::size_t>(net * kPinsPerNet + i)];
            // A pin index splits into part and pin, both counted from 1: index 0 is U1-1, and
            // index kPinsPerPart is the first pin of U2. The part loop above numbers them the same
            // way, so the names match.
            file += fmt::format("U{}-{}\r\n", pin / kPinsPerPart + 1, pin % kPinsPerPart + 1);
        }
        file += ")\r\n{\r\n1 2 1\r\n}\r\n";
    }
    file += "ENDPCB\r\n";
    return file;
}

// The net section lists every pin under its net, in millimetres, on layers
// 1 to 4; the component section lists them again with their nets.
std::string BigMentorFile() {
    std::mt19937 random(109);
    std::string file = "BOARD BENCH\r\nUNITS MM\r\nNETS INFORMATION\r\n##########\r\n";
    const std::vector<int> pins = PinsByNet(random);
    for (int net = 0; net < kProtelMentorNets; ++net) {
        file += fmt::format("NET /NET{}\r\n", net);
        for (int i = 0; i < kPinsPerNet; ++i) {
            const int pin = pins[static_cast<std::size_t>(net * kPinsPerNet + i)];
            // Dividing by 1000.0 turns whole thousandths into millimetres, x from 0.000 to 249.999
            // and y from 0.000 to 199.999. An integer divisor would drop the decimals.
            file += fmt::format("N_PIN U{}-{} {:.3f} {:.3f} PAD1 {} SIGNAL\r\n", pin / kPinsPerPart + 1,
                                pin % kPinsPerPart + 1, (random() % 250000) / 1000.0, (random() % 200000) / 1000.0,
                                random() % 4 + 1);
        }
    }
    file += "##########\r\nCOMPONENTS\r\n";
    // Walks the pins in part order, unlike the net section, so the two sections list the same pins
    // in different orders.
    for (int pin = 0; pin < kPins; ++pin)
        file += fmt::format("C_PIN U{}-{} {:.3f} {:.3f} PAD1 NET{}\r\n", pin / kPinsPerPart + 1,
                            pin % kPinsPerPart + 1, (random() % 250000) / 1000.0, (random() % 200000) / 1000.0,
                            random() % kProtelMentorNets);
    return file;
}

// Shared body of the two benchmarks: writes the text once, then times the conversion from that
// path. A failed write ends it before the loop.
void RunImport(benchmark::State& state, const char* type, const char* path, const std::string& file) {
    if (!WriteInput(state, path, file)) return;
    const char* arguments[] = {"", type, path, kTextFile};
    for (auto _ : state)
        if (QzRdCad::RunCadImport(4, arguments) != 1) state.SkipWithError("the conversion failed");
    // This count is the importer's own, left by the last conversion, so a shortfall in the records
    // read shows in the results.
    state.counters["pins"] = QzRdCad::ImportRecordCount;
}

void BM_RunCadImportProtel(benchmark::State& state) {
    // The text is built again whenever the library calls this function, which it may do several
    // times to settle the iteration count. None of that is inside the timed loop.
    RunImport(state, "PROTEL", "C:\\IMPORT\\BIG.PCB", BigProtelFile());
}
BENCHMARK(BM_RunCadImportProtel)->Unit(benchmark::kMillisecond);

void BM_RunCadImportMentor(benchmark::State& state) {
    RunImport(state, "MENTOR", "C:\\IMPORT\\BIG.FIL", BigMentorFile());
}
BENCHMARK(BM_RunCadImportMentor)->Unit(benchmark::kMillisecond);

}  // namespace
