#include "station/document/LayerMergeSetting.h"

// The parameter form has no layer-count boxes yet, so every buffer holds
// its one outer layer.
int MergedLayerSetting(MergedLayerBox) { return 1; }
