// Calls of the board window into the view Parts that are not built yet.
// Each does nothing until its Part replaces it here.
#include "station/document/Form2.h"

// Puts the layer list back into stored order while the bottom side is
// viewed. Nothing can flip the view yet, so the list is in stored order.
void TForm2::SwapLayerOrder() {}

// Fills a paint box with the board window's colour. There are no paint boxes yet.
void TForm2::ClearPaintBox(TPaintBox*) {}

#include "station/view/Renderer.h"

// The full render comes with the renderer; until then the view is fitted
// without drawing.
void DrawBoard(TForm2*) {}
