#include "station/document/LayerMergeSetting.h"

// The parameter form's layer-count boxes come with that form's own work; until
// then every buffer holds its one outer layer.
int MergedLayerSetting(MergedLayerBox) { return 1; }
