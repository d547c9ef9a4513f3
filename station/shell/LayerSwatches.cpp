// The colour bar's swatches: 16 layers and the background, filled from
// LayerColors; only the swatches of the shown layers are visible.
#include "station/shell/Form1.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Shapes.h"
#include "platform/system/text/SysText.h"

void TForm1::SetupLayerColors(int count) {
    if (count == -1 && !LayerSwatches[0]) {
        for (int i = 0; i < LayerColorCount; ++i) {
            auto* swatch = new TShape(this);
            swatch->Parent = ColorPanel1;
            const bool background = i == BackgroundColorIndex;
            swatch->SetBounds(2, background ? 10 : 17 * i + 35, 15, 15);
            swatch->Hint = background ? AnsiString("Background") : "Layer " + IntToStr(i + 1);
            swatch->ShowHint = true;
            LayerSwatches[i] = swatch;
        }
    }
    for (int i = 0; i < LayerColorCount; ++i) LayerSwatches[i]->Brush->Color = LayerColors[i];
    if (count == -1) return;
    for (int i = 0; i < BackgroundColorIndex; ++i) LayerSwatches[i]->Visible = i < count;
}
