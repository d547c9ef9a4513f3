/*
 * Allocates a bitmap that the caller owns, with handle type and pixel format set before its size.
 */
#include "station/view/SurfaceBitmap.h"

#include "platform/graphics/Bitmap.h"

TBitmap* NewSurfaceBitmap(int width, int height) {
    auto* bitmap = new TBitmap;
    bitmap->HandleType = bmDIB;
    bitmap->PixelFormat = pf32bit;
    bitmap->SetSize(width, height);
    return bitmap;
}
