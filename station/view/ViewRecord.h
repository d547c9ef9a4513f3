#pragma once
// Saving and restoring the board window's view record around a drawing on
// another surface.
#include "station/common/SavedViewRecord.h"

class TForm2;

SavedViewRecord SaveViewRecord(const TForm2& form);
void RestoreViewRecord(TForm2& form, const SavedViewRecord& saved);
// Points the view at a surface of this size; FitViewScale then fits the
// board window into it.
void SetViewSurface(TForm2& form, int width, int height);
