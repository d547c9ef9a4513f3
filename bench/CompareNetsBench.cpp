// Network Comparing of 100,000 APS points against 100,000 parts points, from
// the call to the outcome box (answered at once), the report and both key-in
// lists written. The board is mostly linked, with hundreds of shorted and
// opened nets and thousands of points without a partner.
#include "bench/BoardSession.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/ModalDriver.h"
#include "platform/system/files/Paths.h"
#include "station/document/Form2.h"
#include "station/repair/NetComparison.h"
#include "station/shell/Form1.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;

constexpr int PointCount = 100000;
constexpr int Columns = 400;
constexpr float Pitch = 50;
constexpr int PinsPerNet = 4;
constexpr int ShortEvery = 83;       // nets whose last pin carries another parts net
constexpr int OpenEvery = 89;        // nets whose last test point carries another APS net
constexpr int UnlinkedEvery = 53;    // parts points moved off their pad

// Answers every box with OK, as an operator closing it at once.
class OkDriver : public Script::Driver {
public:
    bool Active() const override { return true; }
    bool Play(const char* kind, const AnsiString&, std::type_index, void* call) override {
        if (std::string_view(kind) != Script::kMessageBox) return false;
        static_cast<Script::MessageBoxCall*>(call)->answer = IDOK;
        return true;
    }
    void Record(const AnsiString&) override {}
    void Fail(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }
};

std::vector<POINT_DATA> apsPoints, partsPoints;
TForm2* window = nullptr;

void MakeBoard() {
    for (int i = 0; i < PointCount; ++i) {
        POINT_DATA aps;
        aps.Chnb = i + 1;
        aps.X = static_cast<float>(i % Columns) * Pitch;
        aps.Y = static_cast<float>(i / Columns) * Pitch;
        aps.PadHalfWidth = aps.PadHalfHeight = 10;
        aps.Shape = i % 2 ? BoardRecords::ShapeRound : BoardRecords::ShapeRectangle;
        const int net = i / PinsPerNet;
        const bool lastOfNet = i % PinsPerNet == PinsPerNet - 1;
        aps.Net = lastOfNet && net % OpenEvery == 0 ? PointCount + net : net;
        POINT_DATA pin = aps;
        pin.Chnb = -1;
        pin.PadHalfWidth = pin.PadHalfHeight = 0;
        pin.Net = lastOfNet && net % ShortEvery == 0 ? 2 * PointCount + net : net;
        std::snprintf(pin.PartsId, sizeof pin.PartsId, "U%d.%d", net, i % PinsPerNet + 1);
        if (i % UnlinkedEvery == 0) pin.X += Pitch / 2;
        apsPoints.push_back(aps);
        partsPoints.push_back(pin);
    }
}

void BM_CompareNets(benchmark::State& state) {
    for (auto _ : state) {
        CompareNets(window, PointCount, PointCount, apsPoints.data(), partsPoints.data());
    }
    // What the board holds, from one more comparison outside the timing.
    const NetComparison::Findings found = NetComparison::LinkAndCompare(
        window, PointCount, PointCount, apsPoints.data(), partsPoints.data(), false);
    state.counters["shorted_groups"] = found.ShortedGroups;
    state.counters["opened_groups"] = found.OpenedGroups;
    state.counters["unlinked_aps"] = found.UnlinkedAps;
    state.counters["unlinked_parts"] = found.UnlinkedParts;
}
BENCHMARK(BM_CompareNets)->Name("compare_nets")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        OkDriver driver;
        Script::SetDriver(&driver);
        MakeBoard();
        window = new TForm2(Form1);
        window->BoardFolder = Platform::WindowsPath(session.Scratch());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        delete window;
        Script::SetDriver(nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
