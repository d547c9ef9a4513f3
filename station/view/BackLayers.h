#pragma once
// The layers behind the top buffer, back to front, as the full render at the
// home view and the time-sliced preview draw them: the bottom buffer, then
// the middle layers streamed from their files, counted down in steps from
// `firstStep` to 1. The preview resumes the count where a slice stopped.
#include "station/common/RenderOptions.h"

class TForm2;

struct BackLayerOrder {
    bool bottomBuffer = false;   // the last layer, from its buffer, behind everything
    int firstStep = 0;           // no layer is streamed when this is below 1
    int layerCount = 0;
    bool light = false;
    bool topSide = true;

    bool Streams() const { return firstStep >= 1; }
    // The layer streamed at a step: the step itself, or in Light mode on the
    // bottom side the step counted from the last layer (the last layer once
    // that count reaches the top).
    int LayerAt(int step) const;
};

// How many layers Light mode shows on the viewed side, at most the board's;
// 1 unless both the image and Light mode are on.
int LightLayerCount(const TForm2& form, const RenderOptions& options);

BackLayerOrder BackLayersOf(const TForm2& form, const RenderOptions& options);
