// Calls of the board window into the view Parts that are not built yet.
// Each does nothing until its Part replaces it here.
#include "station/document/Form2.h"

// Puts the layer list back into stored order while the bottom side is
// viewed. Nothing can flip the view yet, so the list is in stored order.
void TForm2::SwapLayerOrder() {}
