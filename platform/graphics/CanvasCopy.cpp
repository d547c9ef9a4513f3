// Copies between canvases and bitmaps. On an image the copy mode is a raster
// operation of pattern (brush), source and destination; stretching takes the
// nearest source pixel. On a printer page every copy mode copies.
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasImpl.h"
#include "platform/graphics/Raster.h"
#include "platform/system/types/SysErrors.h"

#include <cstring>

using Platform::Graphics::ApplyRop3;
using Platform::Graphics::ImageSurface;
using Platform::Graphics::kOpaque;
using Platform::Graphics::Normalized;
using Platform::Graphics::PixelRect;
using Platform::Graphics::SurfaceOf;
using Platform::Graphics::ToPixel;

namespace {

// Walks the destination pixels and works back to a source pixel for each, so stretching leaves no
// holes and shrinking writes no pixel twice. The box of touched rows and columns is gathered on
// the way and reported once at the end.
void CopyOntoImage(TCanvas::Impl& d, TRect dest, const QImage& srcImage, TRect src, TCopyMode mode,
                   std::uint32_t pattern) {
    // Read before the rectangles are normalized, which loses the direction. Two reversed
    // rectangles cancel out: only a difference between them mirrors the copy.
    const bool flipX = (dest.Width() < 0) != (src.Width() < 0);
    const bool flipY = (dest.Height() < 0) != (src.Height() < 0);
    dest = Normalized(dest);
    src = Normalized(src);
    const int dw = dest.Width(), dh = dest.Height(), sw = src.Width(), sh = src.Height();
    // Also keeps the divisions by dw and dh below from dividing by zero.
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
    // A copy within one image reads from a snapshot, so overlapping areas copy as a whole.
    const QImage source = (&srcImage == d.image) ? srcImage.copy() : srcImage;
    const ImageSurface target = SurfaceOf(d);

    // Only the loops are clipped. Source positions are still reckoned from the whole of dest, so a
    // clipped copy picks the same source pixels as a full one.
    const int x0 = std::max(dest.Left, target.clip.left), x1 = std::min(dest.Right, target.clip.right);
    const int y0 = std::max(dest.Top, target.clip.top), y1 = std::min(dest.Bottom, target.clip.bottom);
    if (x0 >= x1 || y0 >= y1) return;
    const auto sourceX = [&](int x) {
        // With sw 2 and dw 4, the offsets 0 to 3 give 0, 0, 1, 1, or 1, 1, 0, 0 when flipped. The
        // product is taken in 64 bits because it can exceed an int.
        const int i = static_cast<int>(static_cast<long long>(x - dest.Left) * sw / dw);
        return src.Left + (flipX ? sw - 1 - i : i);
    };
    // Vertical flips and stretches may still be plain: they only choose which source row is read,
    // and within a row the pixels stay consecutive.
    const bool plain = mode == cmSrcCopy && !flipX && sw == dw;
    PixelRect changed;
    for (int y = y0; y < y1; ++y) {
        const int i = static_cast<int>(static_cast<long long>(y - dest.Top) * sh / dh);
        const int sy = src.Top + (flipY ? sh - 1 - i : i);
        if (sy < 0 || sy >= source.height()) continue;
        const auto* srow = reinterpret_cast<const std::uint32_t*>(source.constScanLine(sy));
        std::uint32_t* drow = target.bits + static_cast<std::ptrdiff_t>(y) * target.stride;
        if (plain) {
            const int sx0 = sourceX(x0);
            // Trims the run to columns the source has. With x0 10, sx0 -3 and a source 5 wide,
            // from is 13 and to is at most 18, reading source columns 0 to 4.
            const int from = std::max(x0, x0 + (0 - sx0)), to = std::min(x1, x0 + (source.width() - sx0));
            if (from >= to) continue;
            std::memcpy(drow + from, srow + sourceX(from), static_cast<std::size_t>(to - from) * 4);
            changed = changed.Empty() ? PixelRect{from, y, to, y + 1}
                                      : PixelRect{std::min(changed.left, from), changed.top, std::max(changed.right, to), y + 1};
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            const int sx = sourceX(x);
            if (sx < 0 || sx >= source.width()) continue;
            drow[x] = ApplyRop3(static_cast<std::uint32_t>(mode), pattern, srow[sx] | kOpaque, drow[x]);
        }
        // Counts the full clipped width, even where columns outside the source were skipped, so
        // the box may be larger than what changed.
        changed = changed.Empty() ? PixelRect{x0, y, x1, y + 1}
                                  : PixelRect{std::min(changed.left, x0), changed.top, std::max(changed.right, x1), y + 1};
    }
    NotifyChanged(d, changed);
}

void CopyOntoPainter(QPainter& p, TRect dest, const QImage& srcImage, TRect src) {
    const bool flipX = (dest.Width() < 0) != (src.Width() < 0);
    const bool flipY = (dest.Height() < 0) != (src.Height() < 0);
    dest = Normalized(dest);
    src = Normalized(src);
    QImage part = srcImage.copy(src.Left, src.Top, src.Width(), src.Height());
    if (flipX || flipY) part = part.mirrored(flipX, flipY);
    p.save();
    // Without smoothing the painter takes the nearest pixel, as the image path does; save and
    // restore keep the setting from later drawing.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), part);
    p.restore();
}

}  // namespace

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& src) {
    // Checked first, so a drawing list throws even when there is no source to copy.
    if (d_->list) throw Exception("A drawing list keeps no copies");
    if (!source || !source->d_->image) return;
    const QImage& image = *source->d_->image;
    if (d_->image) CopyOntoImage(*d_, dest, image, src, CopyMode, ToPixel(Brush->Color));
    else if (d_->painter) CopyOntoPainter(*d_->painter, dest, image, src);
}

void TCanvas::Draw(int x, int y, TBitmap* bitmap) {
    if (!bitmap) return;
    CopyRect(Bounds(x, y, bitmap->Width, bitmap->Height), bitmap->Canvas, Rect(0, 0, bitmap->Width, bitmap->Height));
}

void TCanvas::StretchDraw(const TRect& dest, TBitmap* bitmap) {
    if (!bitmap) return;
    CopyRect(dest, bitmap->Canvas, Rect(0, 0, bitmap->Width, bitmap->Height));
}
