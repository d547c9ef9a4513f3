// RunCadImport of a ZUKEN pair (50,000 pins of 5,000 parts and their part
// file) and of an ALLEGRO pin report of 50,000 pins in inches, from the
// files to the written intermediate point text.
#include "cadreader/import/CadImport.h"
#include "cadreader/import/RecordLine.h"
#include "bench/CadImportInputs.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

namespace {

using CadImportInputs::kParts;
using CadImportInputs::kPinsPerPart;
using CadImportInputs::kTextFile;
using CadImportInputs::WriteInput;
constexpr char kPinList[] = "C:\\IMPORT\\BIG.TKY";
constexpr char kPartFile[] = "C:\\IMPORT\\BIG.PRT";
constexpr char kReport[] = "C:\\IMPORT\\BIG.RPT";

// Parts U1 to U5000: references such as U1 also occur inside U10 to U19
// and U100 to U199, as on a real board.
std::string BigPinList() {
    std::mt19937 random(110);
    std::string file;
    for (int part = 1; part <= kParts; ++part)
        for (int pin = 1; pin <= kPinsPerPart; ++pin)
            file += fmt::format("U{} {} {} {} {}\r\n", part, pin, random() % 250000, random() % 200000, random() % 3);
    return file;
}

std::string BigPartFile() {
    static const char* const kKinds[] = {"DIP", "SMD_C", "SMD_S"};
    std::mt19937 random(111);
    std::string file;
    for (int part = 1; part <= kParts; ++part)
        file += fmt::format("{} U{} {} TYPE{} V{}\r\n", part, part, kKinds[random() % 3], part % 97, part);
    return file;
}

std::string BigAllegroReport() {
    std::mt19937 random(112);
    std::string file = "Component Pin Report\n\nREFDES  COMP_VALUE  PIN_NUMBER  PIN_X  PIN_Y  SYM_MIRROR\n";
    for (int part = 1; part <= kParts; ++part)
        for (int pin = 1; pin <= kPinsPerPart; ++pin)
            file += fmt::format("U{}  10K 1%  PIN[{}]  {:.4f}  {:.4f}  {}\n", part, pin, (random() % 25000) / 1e4,
                                (random() % 20000) / 1e4, random() % 2 ? "YES" : "NO");
    return file;
}

// Standard output sent to /dev/null while it lives: the reader's pin count
// would otherwise fill the report.
class QuietConsole {
public:
    QuietConsole() {
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDOUT_FILENO);
            ::close(null);
        }
    }
    ~QuietConsole() {
        std::fflush(stdout);
        if (saved_ < 0) return;
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    int saved_ = -1;
};

void Run(benchmark::State& state, int count, const char* const* arguments) {
    for (auto _ : state)
        if (QzRdCad::RunCadImport(count, arguments) != 1) state.SkipWithError("the conversion failed");
    state.counters["pins"] = QzRdCad::ImportRecordCount;
}

void BM_RunCadImportZukenPair(benchmark::State& state) {
    if (!WriteInput(state, kPinList, BigPinList()) || !WriteInput(state, kPartFile, BigPartFile())) return;
    const char* arguments[] = {"", "ZUKEN", kPartFile, kPinList, kTextFile};
    const QuietConsole quiet;
    Run(state, 5, arguments);
}
BENCHMARK(BM_RunCadImportZukenPair)->Unit(benchmark::kMillisecond);

void BM_RunCadImportAllegro(benchmark::State& state) {
    if (!WriteInput(state, kReport, BigAllegroReport())) return;
    const char* arguments[] = {"", "ALLEGRO", kReport, kTextFile};
    Run(state, 4, arguments);
}
BENCHMARK(BM_RunCadImportAllegro)->Unit(benchmark::kMillisecond);

}  // namespace
