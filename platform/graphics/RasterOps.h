#pragma once
// Pixel operations of the canvas on a 32-bit surface (0xFFRRGGBB words, the
// layout of an opaque 32-bit image). Everything the canvas draws on an image
// ends here, so a pen mode acts once on every pixel a call covers.
#include "platform/graphics/Brush.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Pen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform::Graphics {

constexpr std::uint32_t kOpaque = 0xFF000000u;

inline std::uint32_t ToPixel(TColor c) {
    const auto v = static_cast<std::uint32_t>(ColorToRGB(c));
    return kOpaque | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

constexpr TColor FromPixel(std::uint32_t p) {
    return static_cast<TColor>(((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16));
}

// The sixteen binary raster operations of a pen on the destination.
constexpr std::uint32_t ApplyPenMode(TPenMode mode, std::uint32_t dest, std::uint32_t pen) {
    std::uint32_t r = pen;
    switch (mode) {
        case pmBlack: r = 0; break;
        case pmWhite: r = ~0u; break;
        case pmNop: r = dest; break;
        case pmNot: r = ~dest; break;
        case pmCopy: r = pen; break;
        case pmNotCopy: r = ~pen; break;
        case pmMergePenNot: r = pen | ~dest; break;
        case pmMaskPenNot: r = pen & ~dest; break;
        case pmMergeNotPen: r = ~pen | dest; break;
        case pmMaskNotPen: r = ~pen & dest; break;
        case pmMerge: r = pen | dest; break;
        case pmNotMerge: r = ~(pen | dest); break;
        case pmMask: r = pen & dest; break;
        case pmNotMask: r = ~(pen & dest); break;
        case pmXor: r = pen ^ dest; break;
        case pmNotXor: r = ~(pen ^ dest); break;
    }
    return kOpaque | (r & 0x00FFFFFFu);
}

// A ternary raster operation (pattern, source, destination) by its code:
// bit (P*4 + S*2 + D) of the code's third byte is the result for those inputs.
constexpr std::uint32_t ApplyRop3(std::uint32_t rop, std::uint32_t pattern, std::uint32_t src, std::uint32_t dest) {
    const unsigned table = (rop >> 16) & 0xFFu;
    std::uint32_t r = 0;
    switch (table) {
        case 0xCC: r = src; break;
        case 0x66: r = src ^ dest; break;
        case 0x88: r = src & dest; break;
        case 0xEE: r = src | dest; break;
        default:
            for (unsigned i = 0; i < 8; ++i) {
                if (!(table & (1u << i))) continue;
                r |= ((i & 4) ? pattern : ~pattern) & ((i & 2) ? src : ~src) & ((i & 1) ? dest : ~dest);
            }
    }
    return kOpaque | (r & 0x00FFFFFFu);
}

// Does the hatch of a brush style paint pixel (x, y)? Hatches repeat every
// 8 pixels from the surface origin.
constexpr bool HatchCovers(TBrushStyle style, int x, int y) {
    const int hx = x & 7, hy = y & 7;
    switch (style) {
        case bsHorizontal: return hy == 7;
        case bsVertical: return hx == 7;
        case bsFDiagonal: return hx == hy;
        case bsBDiagonal: return hx == 7 - hy;
        case bsCross: return hx == 7 || hy == 7;
        case bsDiagCross: return hx == hy || hx == 7 - hy;
        default: return true;
    }
}

// Sets n pixels to one colour. Spans are the bulk of every drawing, and the
// compiler leaves a plain fill loop scalar at the release optimisation level.
inline void FillPixels(std::uint32_t* p, std::ptrdiff_t n, std::uint32_t colour) {
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
    for (; n >= 16; n -= 16, p += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 8), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 12), four);
    }
    if (n >= 4) {
        // The last four overlap those written: one store, no loop.
        for (; n > 4; n -= 4, p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + n - 4), four);
        return;
    }
    // One to three pixels, most runs of a board at home: written without
    // a branch on the count (the first pixels twice when fewer).
    if (n > 0) {
        p[0] = colour;
        p[n >> 1] = colour;
        p[n - 1] = colour;
    }
#else
    for (; n > 0; --n) *p++ = colour;
#endif
}

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom outside
    bool Empty() const { return right <= left || bottom <= top; }
    PixelRect Intersect(const PixelRect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
};

// Writes pixels with one pen mode, clipped; remembers the box it changed
// when asked to (someone listens for changes of the image).
class PixelWriter {
public:
    PixelWriter(std::uint32_t* bits, int stride, PixelRect clip, TPenMode mode, bool tracksChanges)
        : bits_(bits), stride_(stride), clip_(clip), mode_(mode), tracks_(tracksChanges) {}

    // Inline in the rasterisers' loops: a call per run cost as much as the run.
    [[gnu::always_inline]] void Span(int y, int x0, int x1, std::uint32_t colour) {
        if (y < clip_.top || y >= clip_.bottom) return;
        x0 = std::max(x0, clip_.left);
        x1 = std::min(x1, clip_.right);
        if (x0 >= x1) return;
        std::uint32_t* row = bits_ + static_cast<std::ptrdiff_t>(y) * stride_;
        if (mode_ == pmCopy) {
            FillPixels(row + x0, x1 - x0, colour);
        } else if (mode_ != pmNop) {
            for (int x = x0; x < x1; ++x) row[x] = ApplyPenMode(mode_, row[x], colour);
        }
        if (tracks_) Touch(x0, y, x1, y + 1);
    }

    void HatchSpan(int y, int x0, int x1, std::uint32_t colour, TBrushStyle style) {
        if (style == bsSolid) { Span(y, x0, x1, colour); return; }
        x0 = std::max(x0, clip_.left);
        x1 = std::min(x1, clip_.right);
        for (int x = x0; x < x1; ++x)
            if (HatchCovers(style, x, y)) Span(y, x, x + 1, colour);
    }

    void Pixel(int x, int y, std::uint32_t colour) { Span(y, x, x + 1, colour); }

    const PixelRect& Clip() const { return clip_; }
    TPenMode Mode() const { return mode_; }
    // The box of every pixel written so far (empty when none, or when not
    // tracked).
    const PixelRect& Changed() const { return changed_; }

private:
    void Touch(int l, int t, int r, int b) {
        if (changed_.Empty()) { changed_ = {l, t, r, b}; return; }
        changed_ = {std::min(changed_.left, l), std::min(changed_.top, t), std::max(changed_.right, r),
                    std::max(changed_.bottom, b)};
    }

    std::uint32_t* bits_;
    int stride_;
    PixelRect clip_;
    TPenMode mode_;
    bool tracks_;
    PixelRect changed_;
};

}  // namespace Platform::Graphics
