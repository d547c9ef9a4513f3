/*
 * Copies the main form's colours into this view; layer colours repeat every sixteen, so index 17
 * would take colour 1.
 */
#include "station/document/Form2.h"

#include "station/common/SmallViewShared.h"
#include "station/shell/Form1.h"

void TForm2::ApplyLayerColors() {
    if (!Form1) return;
    const TColor background = Form1->LayerColors[TForm1::BackgroundColorIndex];
    if (background != Color.get()) Color = background;
    SetViewBarColour(Color.get());
    for (int i = 0; i < MaxLayers; ++i) LayerColor[i] = Form1->LayerColors[i % 16];
    FirstLayerColor = LayerColor[0];
}
