#include "station/document/Form2.h"

#include "platform/system/StringList.h"

#include <utility>

// While the bottom side is viewed the list runs bottom first.
void TForm2::SwapSideLayers() {
    if (Side > 0 || !LayerList || LayerList->Count < 2) return;
    std::swap((*LayerList)[0], (*LayerList)[LayerList->Count - 1]);
}
