#include "station/view/ViewCaches.h"

#include "platform/graphics/Bitmap.h"
#include "station/document/Form2.h"
#include "station/view/SurfaceBitmap.h"

// CacheSizes holds width and height of the top overview, bottom overview,
// top home and bottom home images, in this order.
ViewCache HomeCacheOf(TForm2& form) {
    if (form.Side > 0) return {form.TopHomeCached, form.TopHomeCache, form.CacheSizes[4], form.CacheSizes[5]};
    return {form.BottomHomeCached, form.BottomHomeCache, form.CacheSizes[6], form.CacheSizes[7]};
}

ViewCache OverviewCacheOf(TForm2& form, bool top) {
    if (top) return {form.TopOverviewCached, form.TopOverviewCache, form.CacheSizes[0], form.CacheSizes[1]};
    return {form.BottomOverviewCached, form.BottomOverviewCache, form.CacheSizes[2], form.CacheSizes[3]};
}

ViewCache OverviewCacheOf(TForm2& form) { return OverviewCacheOf(form, form.Side > 0); }

void StoreViewCache(ViewCache cache, TCanvas* source, int width, int height) {
    // The last picture's bitmap of that size is copied over whole: a new
    // one would take its megabytes afresh at every home drawing.
    if (!cache.bitmap || cache.bitmap->Width != width || cache.bitmap->Height != height) {
        delete cache.bitmap;
        cache.bitmap = nullptr;
        cache.bitmap = NewSurfaceBitmap(width, height);
    }
    const TRect area = Rect(0, 0, width, height);
    cache.bitmap->Canvas->CopyMode = cmSrcCopy;
    cache.bitmap->Canvas->CopyRect(area, source, area);
    cache.width = width;
    cache.height = height;
    cache.valid = true;
}

void DropViewedHomeCache(TForm2* form) { HomeCacheOf(*form).valid = false; }

void DropHomeCaches(TForm2* form) {
    form->TopHomeCached = false;
    form->BottomHomeCached = false;
}

void DropAllViewCaches(TForm2* form) {
    DropHomeCaches(form);
    form->TopOverviewCached = false;
    form->BottomOverviewCached = false;
}
