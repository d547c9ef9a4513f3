#pragma once
// The walk of one band of a picture drawn by several threads.
#include "station/view/ImageIndexes.h"

#include <vector>

class SharedBandWalk;

// Draws, of a layer's steps in record order, those whose box meets `band` (a
// band's own box widened by the layer's pen reach), each with what the full
// walk would have left the painter: aperture, polarity, pen width and last
// segment. The candidates are the steps of `found` (a query of the layer's
// index for the whole view, ascending), or every step of the layer: those of
// its index whose boxes meet the band, when it has one.
void DrawBandSteps(LayerPainter& painter, const ImageIndexes::Layer& layer, const std::vector<int>* found,
                   const StepRules& rules, std::int32_t layerPolarity, const IndexBox& band);
// The same for every step of a layer drawn whole, from the walk made once
// for all its bands: `band` is this band's place in it.
void DrawBandSteps(LayerPainter& painter, const ImageIndexes::Layer& layer, const SharedBandWalk& walk, int band,
                   const IndexBox& box);
