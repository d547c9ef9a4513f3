#pragma once
// Small helpers for tests that read canvas pixels.
#include "platform/graphics/Bitmap.h"

#include <set>
#include <utility>
#include <vector>

namespace CanvasTest {

using PixelSet = std::set<std::pair<int, int>>;  // (x, y)

// A bitmap of the given size filled with one colour; the brush is kept.
inline void Fill(TBitmap& b, int w, int h, TColor c) {
    b.SetSize(w, h);
    const TBrush saved = *b.Canvas->Brush;
    b.Canvas->Brush->Style = bsSolid;
    b.Canvas->Brush->Color = c;
    b.Canvas->FillRect(Rect(0, 0, w, h));
    *b.Canvas->Brush = saved;
}

// A bitmap whose every pixel differs from its neighbours, so that any wrong
// raster operation shows.
inline void FillPattern(TBitmap& b, int w, int h) {
    b.SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.Canvas->Pixels[x][y] = RGB(x * 7 + y, y * 11 + 3 * x, (x ^ y) * 5 + 17);
}

inline std::vector<TColor> Snapshot(TBitmap& b) {
    std::vector<TColor> out;
    for (int y = 0; y < b.Height; ++y)
        for (int x = 0; x < b.Width; ++x) out.push_back(b.Canvas->Pixels[x][y]);
    return out;
}

// Pixels whose colour is not c.
inline PixelSet PixelsNot(TBitmap& b, TColor c) {
    PixelSet out;
    for (int y = 0; y < b.Height; ++y)
        for (int x = 0; x < b.Width; ++x)
            if (b.Canvas->Pixels[x][y] != c) out.insert({x, y});
    return out;
}

// Pixels of colour c.
inline PixelSet PixelsOf(TBitmap& b, TColor c) {
    PixelSet out;
    for (int y = 0; y < b.Height; ++y)
        for (int x = 0; x < b.Width; ++x)
            if (b.Canvas->Pixels[x][y] == c) out.insert({x, y});
    return out;
}

inline PixelSet Box(int left, int top, int right, int bottom) {
    PixelSet out;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) out.insert({x, y});
    return out;
}

}  // namespace CanvasTest
