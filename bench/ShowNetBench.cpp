// One Show Net click on the benchmark board: 8 layers of 125,000 image
// records, the view zoomed in to 5 % of the board, the action layer at 5, so
// that a click the top layer misses reads four middle layer files. The click
// lies on a pad of the second layer that the top layer does not cover. Timed
// from the release to the stored net; the highlight is switched off, so the
// redraw is only the copy of the back buffer. It should stay under 50 ms.
#include "bench/BigBoardMain.h"
#include "bench/ZoomedView.h"

#include "platform/forms/Application.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "station/view/MouseTools.h"
#include "station/view/Renderer.h"
#include "station/view/ShowNetSearch.h"
#include "station/view/ViewTransform.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

TForm2* window = nullptr;

void ClickAt(float x, float y) {
    int sx, sy;
    BoardToScreen(window, &sx, &sy, x, y);
    window->DragStartX = window->DragEndX = sx;
    window->DragStartY = window->DragEndY = sy;
}

bool Finds(const char* actionLayer) {
    ParaForm->ActionLayerCbBox->Text = actionLayer;
    int net = 0;
    return FindShowNet(*window, net);
}

// The last pad of the second layer (the generator makes the same board
// again) that only the further layers find.
void ClickOnSecondLayerPad() {
    const auto records = BigBoard::Generate().layers.at(1).records;
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        if (r->Kind != BoardRecords::ImageKindFlash || r->Net < 1) continue;
        ZoomIntoBigBoard(*window, r->X, r->Y, 0.05f);
        ClickAt(r->X, r->Y);
        if (!Finds("1") && Finds("5")) return;
    }
    throw std::runtime_error("no pad of the second layer lies clear of the top layer");
}

void BM_ShowNetClick(benchmark::State& state) {
    DrawBoard(window);
    for (auto _ : state) {
        for (int& net : window->MarkedNets) net = -1;
        ShowNetAt(window);
        if (window->MarkedNets[2] < 1) state.SkipWithError("no net found");
    }
}
BENCHMARK(BM_ShowNetClick)->Name("show_net_click")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunOnBigBoard(argc, argv, {}, 640, 480, [](TForm2& board) {
        window = &board;
        Application->CreateForm(ParaForm);
        Form1->ShowNet1->Checked = false;
        for (TPaintBox* box : {Form1->PaintBox1, Form1->PaintBox2}) box->Visible = false;
        ClickOnSecondLayerPad();
    });
}
