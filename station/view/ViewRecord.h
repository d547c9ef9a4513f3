#pragma once
// The view record kept whole while the view is pointed at another surface
// (a small view, the printer page) and put back afterwards.
#include "station/common/ViewWindowWords.h"

class TForm2;

struct SavedViewRecord {
    int width = 0;
    int height = 0;
    int halfWidth = 0;
    int halfHeight = 0;
    int originX = 0;
    int originY = 0;
    float scale = 0;
    float window[ViewWindowWords] {};
};

SavedViewRecord SaveViewRecord(const TForm2& form);
void RestoreViewRecord(TForm2& form, const SavedViewRecord& saved);
// Points the view at a surface of this size; FitViewScale then fits the
// board window into it.
void SetViewSurface(TForm2& form, int width, int height);
