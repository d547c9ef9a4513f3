#pragma once
// Turns the canvas primitives into horizontal runs of pixels with the drawing
// rules of the Windows graphics interface: a 1-pixel line leaves out its last
// pixel; a box (rectangle, ellipse, rounded rectangle) covers its left and top
// edges but not its right and bottom ones; a wide pen is centred on the
// figure's path and has round ends; a polygon fills the pixels whose corner
// point lies inside it (alternate rule). Every run of one call covers each
// pixel once, so a raster operation acts exactly once per pixel.
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Pen.h"
#include "platform/graphics/RasterOps.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform::Graphics {

// Receives the runs [x0, x1) of row y, split into pen and brush pixels.
// Limit is the box outside which runs are dropped: the rasterisers do not
// walk beyond it, so far-away coordinates cost nothing.
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void Pen(int y, int x0, int x1) = 0;
    virtual void Brush(int y, int x0, int x1) = 0;
    virtual TRect Limit() const = 0;
};

// Paints the runs of a figure with a pen and a brush colour through a pixel
// writer. The rasterisers below also take it directly: most runs of a
// board's figures are a few pixels, and a virtual call per run cost as much
// as writing them.
class SpanPainter {
public:
    SpanPainter(PixelWriter& w, std::uint32_t pen, std::uint32_t brush, TBrushStyle style)
        : w_(w), pen_(pen), brush_(brush), style_(style) {}
    [[gnu::always_inline]] void Pen(int y, int x0, int x1) { w_.Span(y, x0, x1, pen_); }
    [[gnu::always_inline]] void Brush(int y, int x0, int x1) {
        if (style_ == bsSolid) w_.Span(y, x0, x1, brush_);
        else w_.HatchSpan(y, x0, x1, brush_, style_);
    }
    TRect Limit() const {
        const PixelRect& c = w_.Clip();
        return {c.left, c.top, c.right, c.bottom};
    }
    // Whether pen and brush write the same pixels: a figure's outline and
    // inside may then go out as one span a row.
    bool OneInk() const { return style_ == bsSolid && pen_ == brush_; }

private:
    PixelWriter& w_;
    std::uint32_t pen_, brush_;
    TBrushStyle style_;
};

// Where a dashed 1-pixel pen is in its pattern; carried from one segment of a
// polyline to the next.
struct DashState {
    TPenStyle style = psSolid;
    std::int64_t phase = 0;
};

// 1-pixel line from a to b without b.
void CosmeticLine(TPoint a, TPoint b, DashState& dash, ShapeSink& sink);
void CosmeticLine(TPoint a, TPoint b, DashState& dash, SpanPainter& sink);

// Line of pen width w (2 or more) with round ends.
void WideLine(TPoint a, TPoint b, int w, ShapeSink& sink);
void WideLine(TPoint a, TPoint b, int w, SpanPainter& sink);

// Rectangle, ellipse or rounded rectangle in the box (left, top, right, bottom):
// outline with pen width penWidth (0: no pen, and then the brush area is one
// pixel smaller, as with a clear pen), inside with the brush when brush is set.
// cornerW and cornerH are the size of the corner ellipse; an ellipse passes
// the box size. Pass angles to keep only a sector (counterclockwise from
// start to end, radians, y up); the pie sides are not drawn here.
struct Sector {
    bool active = false;
    double start = 0;
    double end = 0;
};
void RoundedBox(TRect box, int cornerW, int cornerH, int penWidth, bool brush, const Sector& sector, ShapeSink& sink);
// The whole figure, no sector.
void RoundedBox(TRect box, int cornerW, int cornerH, int penWidth, bool brush, SpanPainter& sink);

// Fill of a closed polygon (alternate rule).
void PolygonFill(const std::vector<TPoint>& points, ShapeSink& sink);

// The box grown by grow pixels on every side, kept within the int range.
TRect GrownBox(TRect box, int grow);
// Bounding box of the pixels a rounded box can touch (for masks).
TRect RoundedBoxBounds(TRect box, int penWidth);

// Collects pen and brush runs over a box, pen over brush, and hands each pixel
// on once.
class CoverageMask : public ShapeSink {
public:
    explicit CoverageMask(TRect bounds);
    void Pen(int y, int x0, int x1) override { Mark(y, x0, x1, 2); }
    void Brush(int y, int x0, int x1) override { Mark(y, x0, x1, 1); }
    TRect Limit() const override { return bounds_; }
    void Replay(ShapeSink& sink) const;

private:
    void Mark(int y, int x0, int x1, unsigned char v);
    TRect bounds_;
    std::vector<unsigned char> cells_;
};

// Normalised box: left <= right, top <= bottom.
TRect Normalized(TRect r);

}  // namespace Platform::Graphics
