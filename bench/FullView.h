#pragma once
// The heaviest view of a board: every layer, lines and outlines included.
#include "station/common/RenderOptions.h"

inline RenderOptions FullViewOptions() {
    RenderOptions options;
    options.light = false;
    options.lines = true;
    return options;
}
