#pragma once
// The cached images of the views, one per board side: the home view of the
// board window and the whole-board overview. Each is a bitmap with its
// recorded size and a valid flag, all members of the board window; a dropped
// cache keeps its bitmap until it is replaced.
#include "station/document/ViewSeam.h"

class TBitmap;
class TCanvas;
class TForm2;

struct ViewCache {
    bool& valid;
    TBitmap*& bitmap;
    int& width;
    int& height;

    bool Fits(int w, int h) const { return valid && bitmap && width == w && height == h; }
};

// The cache of the viewed side (top while Side > 0).
ViewCache HomeCacheOf(TForm2& form);
ViewCache OverviewCacheOf(TForm2& form);
ViewCache OverviewCacheOf(TForm2& form, bool top);

// The cache becomes a copy of (0, 0, width, height) of the source.
void StoreViewCache(ViewCache cache, TCanvas* source, int width, int height);

// Dropping leaves the bitmaps: only the valid flags go. The home image of the
// side being viewed:
void DropViewedHomeCache(TForm2* form);
// The home images of both sides: DropHomeCaches (document/ViewSeam.h).
// The home and overview images of both sides.
void DropAllViewCaches(TForm2* form);
