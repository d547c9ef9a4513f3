// One hover of Ask Point on the benchmark board at a place where nothing
// lies, with APS points, part pins, lines and the image shown: every point of
// both sets and every record of the top buffer (125,000) is looked at, as
// each mouse move over an empty part of the board does. It should stay well
// under 5 ms, so that the cursor readout keeps up with the mouse.
#include "bench/BigBoardMain.h"

#include "platform/forms/Menus.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/view/GerberSearch.h"
#include "station/view/MouseTools.h"
#include "station/view/PointHits.h"
#include "station/view/ViewTransform.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

TForm2* window = nullptr;

bool NothingAt(TForm2& w, int px, int py) {
    float x, y;
    ScreenToBoard(&w, px, py, &x, &y);
    const std::int16_t side = ViewedPointSide(w.Side);
    if (PointAt(w.ApsPoints, w.ApsCount, side, x, y) >= 0) return false;
    if (PointAt(w.PartsPoints, w.PartsCount, side, x, y) >= 0) return false;
    GerberSearch search;
    search.minX = search.maxX = x;
    search.minY = search.maxY = y;
    search.next = w.TopImageCount - 1;
    search.visibleMinX = w.ViewWindow[ViewMinX];
    search.visibleMinY = w.ViewWindow[ViewMinY];
    search.visibleMaxX = w.ViewWindow[ViewMaxX];
    search.visibleMaxY = w.ViewWindow[ViewMaxY];
    PolygonOutline outline;
    return !FindGerberElement(w.TopImage, w.TopImageCount, search, {true, w.ObjBoard, true}, outline).Found();
}

// The cursor on the first empty place of a coarse grid over the board.
void HoverOverAnEmptyPlace(TForm2& w) {
    for (int py = 540; py < 1080; py += 7)
        for (int px = 960; px < 1920; px += 7)
            if (NothingAt(w, px, py)) {
                w.DragStartX = w.DragEndX = px;
                w.DragStartY = w.DragEndY = py;
                return;
            }
    throw std::runtime_error("no empty place on the board");
}

void BM_AskPointHover(benchmark::State& state) {
    for (auto _ : state) AskPoint(window, 0, true);
    state.counters["records"] = window->TopImageCount;
    state.counters["points"] = window->ApsCount + window->PartsCount;
}
BENCHMARK(BM_AskPointHover)->Name("ask_point_hover")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunOnBigBoard(argc, argv, {}, 1920, 1080, [](TForm2& board) {
        window = &board;
        for (TMenuItem* shown : {Form1->ShowGerberImage1, Form1->ShowAPSData1, Form1->ShowPartData1, Form1->LineSwitch1})
            shown->Checked = true;
        if (window->TopImageCount != BigBoard::Size{}.recordsPerLayer)
            throw std::runtime_error("the top buffer does not hold the first layer");
        HoverOverAnEmptyPlace(*window);
    });
}
