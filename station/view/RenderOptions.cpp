/*
 * Hands each caller a fresh RenderOptions built from its member defaults.
 */
#include "station/view/RenderOptions.h"

RenderOptions ReadRenderOptions() {
    RenderOptions options;
    return options;
}
