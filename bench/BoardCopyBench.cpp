// Board Copy (Copy, 2 copies) of the benchmark board: every one of the 8
// layer files (125,000 records each) read and written again as two copies
// through the safe writer, then the image opened again with its per-net
// index. The render that follows is left out (the board view benchmark times
// it); the board is put back as it was between runs, untimed. It should stay
// under 3 s.
#include "bench/BigBoardMain.h"

#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "platform/forms/ModalDriver.h"
#include "station/document/Form2.h"
#include "records/LayerFileIO.h"
#include "station/shell/Form1.h"
#include "station/view/MultiBoard.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

TForm2* window = nullptr;
std::vector<std::vector<TForm2::IMAGE_OBJ_DATA>> originalLayers;

// Takes the dialog's defaults with OK; anything else is an error.
class OkTheDefaults : public Script::Driver {
public:
    bool Active() const override { return true; }
    bool Play(const char* kind, const AnsiString& name, std::type_index, void* call) override {
        if (std::string_view(kind) != Script::kModalForm || name != "MultiBoard") {
            std::fprintf(stderr, "unexpected %s %s\n", kind, name.c_str());
            return false;
        }
        static_cast<TMultiBoard*>(static_cast<TForm*>(call))->OKBtn->Click();
        return true;
    }
    void Record(const AnsiString&) override {}
    void Fail(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }
};

int originalMaxNet = 0;

void KeepOriginalLayers() {
    originalMaxNet = window->MaxNetNumber;
    for (int i = 0; i < window->LayerCount; ++i) {
        int count = 0;
        if (window->ReadTopImageBuffer(i, count) < 0) throw std::runtime_error("a layer does not read");
        originalLayers.emplace_back(window->TopImage, window->TopImage + count);
    }
}

void PutOriginalLayersBack() {
    const LayerFiles::LayerWriteChoices asTheyWere{.keepShapeZero = true};
    for (std::size_t i = 0; i < originalLayers.size(); ++i) {
        const auto& records = originalLayers[i];
        if (window->SaveLayerRecords(static_cast<int>(i), records.data(), static_cast<int>(records.size()),
                                     asTheyWere) != 1)
            throw std::runtime_error("a layer was not put back");
    }
    // The copies raised the highest net, which the dialog offers as the
    // net step: each run starts from the board's own.
    window->MaxNetNumber = originalMaxNet;
    window->OpenGerberImage();
}

void BM_BoardCopy(benchmark::State& state) {
    static OkTheDefaults driver;   // outlives the run, however it ends
    Script::SetDriver(&driver);
    for (auto _ : state) {
        state.PauseTiming();
        PutOriginalLayersBack();
        state.ResumeTiming();
        window->MultiBoard1Click(window->MultiBoard1);
    }
    Script::SetDriver(nullptr);
    const BigBoard::Size size;
    if (window->LayerCount != size.layers || window->TopImageCount != 2 * size.recordsPerLayer)
        throw std::runtime_error("the copies were not written");
    state.counters["layers"] = window->LayerCount;
    state.counters["records_written"] = 2.0 * size.layers * size.recordsPerLayer;
}
BENCHMARK(BM_BoardCopy)->Name("board_copy")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return RunOnBigBoard(argc, argv, {}, 1920, 1080, [](TForm2& board) {
        window = &board;
        Form1->ShowGerberImage1->Checked = true;
        board.DeferRedraw = true;
        KeepOriginalLayers();
    });
}
