#pragma once
// The pads of the copper image as intermediate point text: every dark flash
// of the top and bottom image buffers that carries a net becomes one line,
// in the parts form or, for any other set, the APS form.
#include "records/BoardRecords.h"
#include "station/common/PointSets.h"

#include <span>
#include <string>

// Which flashes are left out, by name so that the two cannot be swapped.
struct PadExportOptions {
    bool testPointsOnly = false;   // drop pads flagged as no test point
    bool skipResisted = false;     // drop pads under solder resist
};

// One image buffer with the polarity of the layer it was read from.
struct PadExportBuffer {
    std::span<const BoardRecords::IMAGE_OBJ_DATA> records;
    std::int32_t layerPolarity = BoardRecords::LayerPolarityPositive;
};

struct PadExportImage {
    PadExportBuffer top;
    PadExportBuffer bottom;
    bool topSideViewed = true;     // the side code of each buffer follows the view
    bool objectBoard = false;      // oblongs of an object-file board are outlines, not pads
};

// The point text of the qualifying pads, top buffer first; empty when none.
std::string PadExportText(const PadExportImage& image, PointSets which, PadExportOptions options);
