// Board window calls whose work this edition does not do yet. Each returns
// at once: no control, setting or file changes.
#include "station/document/Form2.h"

// The board's layer-count file ("LayerCnt.ini"): neither read nor written.
void TForm2::LoadSaveLayerCount(bool) {}

// Parameter setup from the board window: no dialog opens.
void TForm2::ParaSetup2Click(TObject*) {}
