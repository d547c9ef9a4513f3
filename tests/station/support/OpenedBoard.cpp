/*
 * Drives the main form the way a user opening a board does and measures the result by counting
 * exact colour matches on its overview's painted surface.
 */
#include "tests/station/support/OpenedBoard.h"

#include "platform/forms/Application.h"
#include "platform/forms/PaintBox.h"
#include "platform/script/Script.h"
#include "station/document/SelLayerFile.h"
#include "station/shell/Form1.h"

namespace StationTest {

void OpenWithLayersOk(const char* path) {
    Form1->BoardPath = path;
    // The click is registered before OpenBoard, because a modal dialog would otherwise wait for an
    // answer.
    Script::expectModal("SelLayerFile", [](TForm& f) { static_cast<TSelLayerFile&>(f).OKBtn->Click(); });
    Form1->OpenBoard();
    Application->ProcessMessages();
}

int OverviewPixels(TColor colour) {
    const TPaintBox& box = *Form1->ViewPaintBox1;
    int count = 0;
    for (int y = 0; y < box.Height; ++y)
        for (int x = 0; x < box.Width; ++x) count += box.SurfacePixel(x, y) == colour;
    return count;
}

}  // namespace StationTest
