/*
 * Draws layer 0 from the records held in memory when there are any, else from its file, with
 * options read afresh unless given.
 */
#include "station/document/Form2.h"
#include "station/view/Renderer.h"

void DrawLayerZero(TForm2* form, TCanvas* canvas) { DrawLayerZero(form, canvas, ReadRenderOptions()); }

void DrawLayerZero(TForm2* form, TCanvas* canvas, const RenderOptions& options) {
    if (form->TopImage) DrawImageBuffer(form, 0, canvas, true, form->TopImage, form->TopImageCount, options);
    else DrawImageFile(form, 0, form->LayerFile[0], true, canvas, options);
}
