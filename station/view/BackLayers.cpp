/*
 * Works out from the viewed side and render options which layers lie behind the top buffer;
 * LayerAt turns each countdown step into a layer.
 */
#include "station/view/BackLayers.h"

#include "station/document/Form2.h"

#include <algorithm>

int BackLayerOrder::LayerAt(int step) const {
    if (!light || topSide) return step;
    // With 6 layers, step 3 gives layer 2; step 5 would give 0, so it becomes 5.
    const int layer = layerCount - step - 1;
    return layer < 1 ? layerCount - 1 : layer;
}

int LightLayerCount(const TForm2& form, const RenderOptions& options) {
    if (!options.showImage || !options.light) return 1;
    const int shown = form.Side > 0 ? options.topLightLayers : options.bottomLightLayers;
    return std::min(shown, form.LayerCount);
}

BackLayerOrder BackLayersOf(const TForm2& form, const RenderOptions& options) {
    BackLayerOrder order;
    order.layerCount = form.LayerCount;
    order.light = options.light;
    order.topSide = form.Side > 0;
    if (!options.showImage) return order;
    if (options.light) {
        order.firstStep = LightLayerCount(form, options) - 1;
    } else {
        order.bottomBuffer = form.LayerCount > 1;
        // The last layer has its own buffer: 4 layers start at 2, one layer at -1.
        order.firstStep = form.LayerCount - 2;
    }
    return order;
}
