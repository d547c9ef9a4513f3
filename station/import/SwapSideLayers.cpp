#include "station/document/Form2.h"

#include "platform/system/text/StringList.h"

// While the bottom side is viewed the list runs bottom first.
void TForm2::SwapSideLayers() {
    if (Side > 0 || !LayerList || LayerList->Count < 2) return;
    const int last = LayerList->Count - 1;
    const AnsiString first = (*LayerList)[0];
    (*LayerList)[0] = (*LayerList)[last];
    (*LayerList)[last] = first;
}
