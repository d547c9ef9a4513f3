/*
 * Copies the board window's view fields into a plain record and back, so that a caller can save
 * them, aim the view at another surface and restore them.
 */
#include "station/view/ViewRecord.h"

#include "station/document/Form2.h"

#include <algorithm>
#include <iterator>

// The mirror flags are not part of the record, so a change to them in between outlives the
// restore.
SavedViewRecord SaveViewRecord(const TForm2& form) {
    SavedViewRecord saved;
    saved.width = form.ViewWidth;
    saved.height = form.ViewHeight;
    saved.halfWidth = form.ViewHalfWidth;
    saved.halfHeight = form.ViewHalfHeight;
    saved.originX = form.ViewOriginX;
    saved.originY = form.ViewOriginY;
    saved.scale = form.ViewScale;
    std::copy(std::begin(form.ViewWindow), std::end(form.ViewWindow), saved.window);
    return saved;
}

void RestoreViewRecord(TForm2& form, const SavedViewRecord& saved) {
    form.ViewWidth = saved.width;
    form.ViewHeight = saved.height;
    form.ViewHalfWidth = saved.halfWidth;
    form.ViewHalfHeight = saved.halfHeight;
    form.ViewOriginX = saved.originX;
    form.ViewOriginY = saved.originY;
    form.ViewScale = saved.scale;
    std::copy(std::begin(saved.window), std::end(saved.window), form.ViewWindow);
}

// Window, scale and origin still describe the earlier surface until the view is fitted again.
void SetViewSurface(TForm2& form, int width, int height) {
    form.ViewWidth = width;
    form.ViewHeight = height;
    form.ViewHalfWidth = width / 2;
    form.ViewHalfHeight = height / 2;
}
