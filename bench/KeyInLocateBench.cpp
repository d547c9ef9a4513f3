// The key-in locate engine on a production-size board: 8 layers of 125,000
// image records with the per-net index, 100,000 test points and 200,000 part
// pins. Each query is timed from the call to its drawing: the view is set to
// draw no image, nets or points and the small views are hidden, so that the
// rewriting, the search, the marks and the framing of the view are measured,
// not the picture. Every query finds its points, so no message box stops it.
#include "bench/BigBoard.h"
#include "bench/BoardSession.h"

#include "platform/forms/Application.h"
#include "platform/forms/Checks.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInForm.h"
#include "station/repair/KeyInQuery.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using KeyInModes::Dedicated;
using KeyInModes::PartsId;
using KeyInModes::Universal;

constexpr int kTestPoints = 100000;
constexpr int kPartsPins = 200000;
constexpr int kParts = kPartsPins / BigBoard::PinsPerPart;

TForm2* window = nullptr;

struct Query {
    const char* name;
    int mode;
    std::string text;
};

std::string Coordinate(const TForm2::POINT_DATA& p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f%c%.3f", p.FixtureX, p.Side == 1 ? '/' : '+', p.FixtureY);
    return text;
}

// The points at the end of their arrays: each search passes every record.
std::vector<Query> Queries() {
    const TForm2::POINT_DATA* aps = window->ApsPoints;
    const int last = window->ApsCount - 1;
    const std::string grid = "U" + std::to_string(kParts - 1);     // pins A1 .. A8
    const std::string fromTwo = "U" + std::to_string(kParts - 2);  // pins 2 .. 9
    return {
        {"keyin_locate/dedicated", Dedicated, std::to_string(kTestPoints - 1) + "+" + std::to_string(kTestPoints)},
        {"keyin_locate/universal", Universal, Coordinate(aps[last - 1]) + "*" + Coordinate(aps[last])},
        {"keyin_locate/parts_id", PartsId, "U" + std::to_string(kParts - 3) + ".8+" + grid + ".A8"},
        {"keyin_locate/parts_id_a1", PartsId, grid},
        {"keyin_locate/parts_id_part", PartsId, fromTwo},
    };
}

// Nothing of the picture is drawn; the view still moves to the points.
void DrawNothing() {
    for (TMenuItem* item : {Form1->ShowGerberImage1, Form1->ShowNet1, Form1->ShowAPSData1, Form1->ShowPartData1})
        item->Checked = false;
    for (TPaintBox* box : {Form1->PaintBox1, Form1->PaintBox2, Form1->ViewPaintBox1}) box->Visible = false;
}

void RunQuery(benchmark::State& state, const Query& query) {
    for (auto _ : state) window->KeyInLocate(query.text.c_str(), query.mode);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        Application->CreateForm(ParaForm);
        Application->CreateForm(KeyInForm);
        const std::string folder = (std::filesystem::path(session.Scratch()) / "BIG").string();
        BigBoard::WriteTo(folder, {.testPoints = kTestPoints, .partsPins = kPartsPins});
        window = session.Open(folder, 640, 480);
        DrawNothing();
        KeyInForm->CheckBox4->Checked = true;       // frame the marked nets
        KeyInForm->PartsIdCkBox->Checked = true;    // and a part in mode 3
        ParaForm->AutoReverse1->ItemIndex = 0;      // the view stays on its side
        for (const Query& query : Queries()) {
            const KeyInResult found = FindKeyInPoints(*window, query.text.c_str(), query.mode);
            if (!found.BothFound()) throw std::runtime_error(std::string(query.name) + " finds nothing: " + query.text);
            benchmark::RegisterBenchmark(query.name, RunQuery, query)->Unit(benchmark::kMillisecond);
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
