#pragma once
// Off-screen images of the view (back buffer, home caches): 32-bit
// device-independent bitmaps of the size of the surface they stand for.
class TBitmap;

TBitmap* NewSurfaceBitmap(int width, int height);
