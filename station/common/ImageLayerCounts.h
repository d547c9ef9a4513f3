#pragma once
// The image-layer counts of the parameter form: how many outer layers each
// side's image buffer merges (TopLayerCount, BotLayerCount) and how many
// top layers the light view shows (TopLayerCbBox2, BotLayerCbBox2), as the
// texts of their combo boxes.
#include "platform/system/text/AnsiString.h"

#include <optional>

struct ImageLayerCounts {
    AnsiString topMerged;
    AnsiString bottomMerged;
    AnsiString topLight;
    AnsiString bottomLight;
};

// Nothing without the parameter form; a box that does not exist reads empty.
std::optional<ImageLayerCounts> ReadImageLayerCounts();
// Sets the boxes; does nothing without the parameter form.
void WriteImageLayerCounts(const ImageLayerCounts& counts);
