/*
 * Derives the board's box from two entries of the form's layer table.
 */
#include "station/import/BoardBox.h"

#include "station/document/Form2.h"

#include <algorithm>

std::optional<BoardBox> BoardLayerBox(const TForm2& form) {
    if (form.LayerCount < 1 || !form.LayerTable) return std::nullopt;
    const TForm2::LAYER_HEAD_DATA& first = form.LayerTable[0];
    // A single layer is both first and last; a count above MaxLayers is capped before indexing.
    const TForm2::LAYER_HEAD_DATA& last = form.LayerTable[std::min(form.LayerCount, TForm2::MaxLayers) - 1];
    return BoardBox{std::min(first.MinX, last.MinX), std::min(first.MinY, last.MinY), std::max(first.MaxX, last.MaxX),
                    std::max(first.MaxY, last.MaxY)};
}
