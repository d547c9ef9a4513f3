// Canvas state, targets, pixels, lines and figures. Text and copies are in
// CanvasText.cpp and CanvasCopy.cpp.
#include "platform/graphics/Canvas.h"

#include "platform/graphics/CanvasImpl.h"
#include "platform/graphics/Raster.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/types/SysErrors.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Platform::Graphics {

// A band target returns its own stored surface and clip. An image target is read afresh on each
// call, because the owner may put other pixels into the same QImage, as TBitmap::SetSize does. The
// non-const bits() also detaches pixels shared with another QImage, so drawing after
// TBitmap::Assign leaves the source bitmap as it was.
ImageSurface SurfaceOf(TCanvas::Impl& d) {
    if (d.isBand) return d.band;
    QImage& image = *d.image;
    // The stride counts 32-bit words, not bytes: a line of 400 bytes gives a stride of 100.
    return {reinterpret_cast<std::uint32_t*>(image.bits()), static_cast<int>(image.bytesPerLine() / 4),
            PixelRect{0, 0, image.width(), image.height()}};
}

namespace {

// The box a call changed goes only to a listener.
PixelWriter WriterOn(const TCanvas::Impl& d, const ImageSurface& s, TPenMode mode) {
    return {s.bits, s.stride, s.clip, mode, static_cast<bool>(d.changed)};
}

}  // namespace

ImageDrawCall::ImageDrawCall(TCanvas::Impl& d, TPenMode mode) : d_(d), writer_(WriterOn(d, SurfaceOf(d), mode)) {}

// The change is reported when the drawing scope ends, so the listener hears one box per figure,
// after its pixels are written. Early returns inside the scope pass through here too.
ImageDrawCall::~ImageDrawCall() { NotifyChanged(d_, writer_.Changed()); }

void NotifyChanged(TCanvas::Impl& d, const PixelRect& box) {
    // Calling an empty std::function would throw, so a target without a listener stops here.
    if (box.Empty() || !d.changed) return;
    d.changed(TRect(box.left, box.top, box.right, box.bottom));
}

QColor ToQColor(TColor c) { return QColor::fromRgb(ToPixel(c)); }

// The font's pixel size is taken at kScreenPixelsPerInch and scaled to dpi, rounded to the nearest
// pixel: a size of 13 on a device six times as dense becomes 78. The lower bound of 1 matters
// because Qt rejects a pixel size of 0 or less.
QFont ToQFont(const TFont& font, int dpi) {
    QFont f(QString::fromStdString(FaceNameUtf8(font)));
    f.setPixelSize(std::max(1, (font.PixelSize() * dpi + kScreenPixelsPerInch / 2) / kScreenPixelsPerInch));
    f.setBold(font.Style.Contains(fsBold));
    f.setItalic(font.Style.Contains(fsItalic));
    f.setUnderline(font.Style.Contains(fsUnderline));
    f.setStrikeOut(font.Style.Contains(fsStrikeOut));
    if (font.Pitch == fpFixed) {
        f.setFixedPitch(true);
        // The hint steers Qt to another typewriter-like face when the named one is not installed.
        f.setStyleHint(QFont::TypeWriter);
    }
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QFont CanvasFont(const TCanvas::Impl& d, const TFont& font) {
    // A painter has a device only while it is active; without one the font is sized for the screen
    // density.
    if (d.painter && d.painter->device()) return ToQFont(font, d.painter->device()->logicalDpiY());
    return ToQFont(font, kScreenPixelsPerInch);
}

}  // namespace Platform::Graphics

using Platform::Graphics::CoverageMask;
using Platform::Graphics::DashState;
using Platform::Graphics::FromPixel;
using Platform::Graphics::GrownBox;
using Platform::Graphics::ImageDrawCall;
using Platform::Graphics::Normalized;
using Platform::Graphics::PixelRect;
using Platform::Graphics::PixelWriter;
using Platform::Graphics::RoundedBoxBounds;
using Platform::Graphics::Sector;
using Platform::Graphics::ShapeSink;
using Platform::Graphics::SpanPainter;
using Platform::Graphics::SurfaceOf;
using Platform::Graphics::ToPixel;
using Platform::Graphics::ToQColor;

namespace {

// Corner size of a rounded box that makes it an ellipse.
constexpr int kWholeBox = std::numeric_limits<int>::max();

// A result of 0 means that there is no outline, and callers test for it. A visible pen is at least
// 1 wide, so a Width of 0 or less still draws one pixel.
int PenWidth(const TPen& pen) { return pen.Style == psClear ? 0 : std::max(1, pen.Width); }

SpanPainter PainterOf(PixelWriter& w, const TPen& pen, const TBrush& brush) {
    return {w, ToPixel(pen.Color), ToPixel(brush.Color), brush.Style};
}

// Paints the runs of a figure with the pen and brush colours, for the
// figures drawn through a mask or a sector.
class PaintSink : public ShapeSink {
public:
    PaintSink(PixelWriter& w, const TPen& pen, const TBrush& brush) : paint_(PainterOf(w, pen, brush)) {}
    void Pen(int y, int x0, int x1) override { paint_.Pen(y, x0, x1); }
    void Brush(int y, int x0, int x1) override { paint_.Brush(y, x0, x1); }
    TRect Limit() const override { return paint_.Limit(); }

private:
    SpanPainter paint_;
};

// A figure whose pen and brush runs may overlap is collected first when the
// pen mode is not a plain copy, so that each pixel is written once.
template <typename Draw>
void PaintOverlapping(TCanvas::Impl& d, const TPen& pen, const TBrush& brush, TRect bounds, Draw&& draw) {
    ImageDrawCall call(d, pen.Mode);
    PaintSink paint(call.Writer(), pen, brush);
    // In a plain copy the last write of a pixel wins, so the figure can go straight to the surface
    // without a mask. In an inverting mode a second write would undo the first, which is why the
    // other modes take the longer way.
    if (pen.Mode == pmCopy) {
        draw(static_cast<ShapeSink&>(paint));
        return;
    }
    const PixelRect& clip = call.Writer().Clip();
    bounds = Normalized(bounds);
    // The mask covers just the visible part, so its size follows the surface and not the figure:
    // bounds of (-50, 10, 500, 40) on a clip of 200 by 100 need a mask of (0, 10, 200, 40).
    const TRect clipped(std::max(bounds.Left, clip.left), std::max(bounds.Top, clip.top),
                        std::min(bounds.Right, clip.right), std::min(bounds.Bottom, clip.bottom));
    if (clipped.IsEmpty()) return;
    CoverageMask mask(clipped);
    draw(static_cast<ShapeSink&>(mask));
    mask.Replay(paint);
}

// The pixels a line of pen width w may touch.
TRect LineBounds(TPoint a, TPoint b, int w) { return GrownBox(TRect(a.x, a.y, b.x, b.y), w / 2 + 2); }

// Needs at least one point, since pts[0] is read unchecked; Polygon and Polyline return earlier on
// an empty list. The margin takes in the pen's half width and the exclusive right and bottom
// edges: it is 2 for a width of 1 and 4 for a width of 5.
TRect PointsBounds(const std::vector<TPoint>& pts, int penWidth) {
    TRect b(pts[0].x, pts[0].y, pts[0].x, pts[0].y);
    for (const auto& p : pts) {
        b.Left = std::min(b.Left, p.x);
        b.Top = std::min(b.Top, p.y);
        b.Right = std::max(b.Right, p.x);
        b.Bottom = std::max(b.Bottom, p.y);
    }
    return GrownBox(b, penWidth / 2 + 2);
}

void StrokeSegments(const std::vector<TPoint>& pts, bool closed, const TPen& pen, ShapeSink& sink) {
    const int w = PenWidth(pen);
    if (w == 0 || pts.size() < 2) return;
    // One dash state goes to all the segments, so the pattern is not restarted by this loop at a
    // corner. Dashes exist only for 1-pixel pens here; a wider pen is stroked solid.
    DashState dash{w == 1 ? pen.Style : psSolid, 0};
    // Four points make four segments when closed and three when open. In the closed case the
    // modulo below joins the last point to the first: i = 3 gives pts[3] to pts[0].
    const std::size_t segments = closed ? pts.size() : pts.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const TPoint a = pts[i], b = pts[(i + 1) % pts.size()];
        if (w == 1) CosmeticLine(a, b, dash, sink);
        else WideLine(a, b, w, sink);
    }
}

// A band of a picture drawn by several threads makes every figure's call and
// draws only what falls on its rows: a figure whose pixels all lie beyond
// them is passed over before any work (the box is the one a kept list culls
// with).
bool BandMisses(const TCanvas::Impl& d, const TRect& b) {
    // A target that is the whole image passes over nothing here.
    if (!d.isBand) return false;
    const PixelRect& c = d.band.clip;
    // Right and bottom edges are exclusive on both sides, so touching is a miss: for a band whose
    // top is 100, a box with Bottom 100 ends on row 99 and is skipped.
    return b.Left >= c.right || b.Right <= c.left || b.Top >= c.bottom || b.Bottom <= c.top;
}

// The second argument is an index, so 3 means four points. A null pointer or a negative index
// gives an empty list, which Polygon and Polyline ignore.
std::vector<TPoint> ToVector(const TPoint* points, int lastIndex) {
    if (!points || lastIndex < 0) return {};
    return {points, points + lastIndex + 1};
}

// Painter state for a printer page: pen modes are not available there.
QPen ToQPen(const TPen& pen) {
    if (pen.Style == psClear) return Qt::NoPen;
    QPen p(ToQColor(pen.Color));
    // Width 0 is Qt's cosmetic pen, which stays one device pixel wide under any transformation of
    // the painter.
    p.setWidth(pen.Width <= 1 ? 0 : pen.Width);
    // On a page the style holds for every width, while on an image StrokeSegments and LineTo dash
    // only 1-pixel pens.
    switch (pen.Style) {
        case psDash: p.setStyle(Qt::DashLine); break;
        case psDot: p.setStyle(Qt::DotLine); break;
        case psDashDot: p.setStyle(Qt::DashDotLine); break;
        case psDashDotDot: p.setStyle(Qt::DashDotDotLine); break;
        default: p.setStyle(Qt::SolidLine); break;
    }
    p.setCapStyle(pen.Width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

Qt::BrushStyle ToQtBrushStyle(TBrushStyle style) {
    switch (style) {
        case bsClear: return Qt::NoBrush;
        case bsHorizontal: return Qt::HorPattern;
        case bsVertical: return Qt::VerPattern;
        case bsFDiagonal: return Qt::FDiagPattern;
        case bsBDiagonal: return Qt::BDiagPattern;
        case bsCross: return Qt::CrossPattern;
        case bsDiagCross: return Qt::DiagCrossPattern;
        default: return Qt::SolidPattern;
    }
}

// Hatches are in device pixels, as on the printers of the Windows platform.
QBrush ToQBrush(const TBrush& brush) { return QBrush(ToQColor(brush.Color), ToQtBrushStyle(brush.Style)); }

// Sets up the whole state before each figure, because Pen and Brush may have changed since the
// last one and the painter keeps nothing of them in step. The transparent background mode leaves
// what lies below visible in the gaps of hatches and dashes.
void PreparePainter(QPainter& p, const TPen& pen, const TBrush& brush) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(ToQPen(pen));
    p.setBrush(ToQBrush(brush));
    p.setBackgroundMode(Qt::TransparentMode);
}

// Page coordinates far beyond any page are cut, so that sizes stay in range.
TRect OnPageRange(TRect r) {
    // With every side within 2^28 of zero, a width or height is at most 2^29, which still fits an
    // int.
    constexpr int far = 1 << 28;
    r = Normalized(r);
    return {std::clamp(r.Left, -far, far), std::clamp(r.Top, -far, far), std::clamp(r.Right, -far, far),
            std::clamp(r.Bottom, -far, far)};
}

// Turns a box with exclusive right and bottom edges into the rectangle Qt outlines. Qt's outline
// reaches one pixel beyond the given width and height, hence the 1 taken off: (10, 10, 20, 20)
// becomes a size of 9 by 9 and the outline covers 10 to 19. An empty box is held at size 0.
QRect BoxOnPage(TRect box) {
    box = OnPageRange(box);
    return QRect(box.Left, box.Top, std::max(0, box.Width() - 1), std::max(0, box.Height() - 1));
}

// Angle of a ray from the box centre, radians, y up, for Arc and Pie.
double RayAngle(TRect box, int x, int y) {
    box = Normalized(box);
    // The centre lies midway between the first and last pixel, so a box from 0 to 10 has its
    // centre at 4.5. The sums are made in double, where large coordinates cannot overflow.
    const double cx = (double(box.Left) + box.Right - 1) / 2, cy = (double(box.Top) + box.Bottom - 1) / 2;
    // Rows grow downwards, so y is negated: in the box (0, 0, 11, 11) the point (5, 0) lies
    // straight above the centre (5, 5) and gives pi / 2.
    return std::atan2(-(y - cy), x - cx);
}

// Where the ray from the centre at angle a meets the ellipse of the box.
TPoint RayEnd(TRect box, double a) {
    box = Normalized(box);
    const double cx = (double(box.Left) + box.Right - 1) / 2, cy = (double(box.Top) + box.Bottom - 1) / 2;
    const double rx = (double(box.Right) - box.Left - 1) / 2, ry = (double(box.Bottom) - box.Top - 1) / 2;
    const double ux = std::cos(a), uy = -std::sin(a);
    // k is the distance from the centre to the ellipse along the unit direction (ux, uy). With rx
    // = 10, ry = 5 and a = pi / 2 it is 1 / sqrt(1 / 25) = 5, a point 5 above the centre. A box
    // one pixel wide or high has a zero radius; k = 0 then returns the centre instead of dividing
    // by zero.
    const double k = (rx > 0 && ry > 0) ? 1.0 / std::sqrt((ux / rx) * (ux / rx) + (uy / ry) * (uy / ry)) : 0.0;
    return {static_cast<int>(std::lround(cx + k * ux)), static_cast<int>(std::lround(cy + k * uy))};
}

// Qt counts arc angles in sixteenths of a degree: pi / 2 becomes 90 * 16 = 1440.
int QtAngle(double radians) { return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0)); }

}  // namespace

TCanvas::TCanvas() : d_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
TCanvas::~TCanvas() = default;

// The canvas keeps the pointer and does not own the image. Null and empty images are accepted:
// TBitmap binds its still empty QImage once and fills it later. The depth is checked only at this
// moment, so whoever replaces the pixels afterwards must keep them 32-bit. A refused image leaves
// the former target in place.
void TCanvas::SetImageTarget(QImage* image, std::function<void(const TRect&)> changed) {
    // The pixel writer works on 32-bit words.
    if (image && !image->isNull() && image->depth() != 32) throw Exception("A canvas draws on 32-bit images only");
    // The drawing methods look for a list, then an image, then a painter, and use the first they
    // find. The other targets must therefore be cleared, or a leftover list would go on taking the
    // figures.
    d_->list = nullptr;
    d_->image = image;
    d_->changed = std::move(changed);
    d_->painter = nullptr;
    d_->isBand = false;
}

// The painter is borrowed, not owned. Width and height serve as the clip rectangle that
// GetClipRect reports for the page.
void TCanvas::SetPainterTarget(QPainter* painter, int width, int height) {
    d_->list = nullptr;
    d_->image = nullptr;
    d_->isBand = false;
    d_->changed = {};
    d_->painter = painter;
    d_->painterWidth = width;
    d_->painterHeight = height;
}

void TCanvas::SetListTarget(DrawingList* list, const TRect& clip) {
    // Clearing must come first, since it also resets the list pointer that is set next.
    ClearTarget();
    d_->list = list;
    d_->listClip = clip;
}

// Without a target the figures in this file draw nothing, Pixels reads -1 and ClipRect is empty.
// LineTo still moves PenPos.
void TCanvas::ClearTarget() {
    d_->list = nullptr;
    d_->image = nullptr;
    d_->isBand = false;
    d_->changed = {};
    d_->painter = nullptr;
}

QImage* TCanvas::TargetImage() const { return d_->image; }
QPainter* TCanvas::TargetPainter() const { return d_->painter; }

// Tests the targets in the same order as the drawing methods, so the area belongs to the target
// that would be drawn on. For a band it is the band's clip, not the whole image.
TRect TCanvas::GetClipRect() const {
    if (d_->list) return d_->listClip;
    if (d_->image) {
        const PixelRect c = SurfaceOf(*d_).clip;
        return {c.left, c.top, c.right, c.bottom};
    }
    if (d_->painter) return {0, 0, d_->painterWidth, d_->painterHeight};
    return {};
}

TColor TCanvas::GetPixel(int x, int y) const {
    // Only an image can be read back; a list, a page and a point outside the image all give -1.
    // constScanLine is used because the non-const call would copy pixels shared with another
    // QImage just for reading.
    if (!d_->image || !d_->image->valid(x, y)) return -1;
    return FromPixel(reinterpret_cast<const std::uint32_t*>(d_->image->constScanLine(y))[x]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    if (d_->list) {
        d_->list->Add(DrawingList::Figure::Pixel, *Pen, *Brush, TRect(x, y, x + 1, y + 1), {x, y, color});
    } else if (d_->image) {
        if (BandMisses(*d_, TRect(x, y, x + 1, y + 1))) return;
        // The mode is fixed to pmCopy, so a pixel set through Pixels takes exactly the given
        // colour whatever Pen->Mode is.
        ImageDrawCall call(*d_, pmCopy);
        call.Writer().Pixel(x, y, ToPixel(color));
    } else if (d_->painter) {
        d_->painter->fillRect(QRect(x, y, 1, 1), ToQColor(color));
    }
}

void TCanvas::MoveTo(int x, int y) { PenPos = {x, y}; }

void TCanvas::LineTo(int x, int y) {
    const TPoint from = PenPos;
    // The position moves before any return, so the next line starts at (x, y) even when the pen is
    // clear or no target is set.
    PenPos = {x, y};
    const int w = PenWidth(*Pen);
    if (w == 0) return;
    if (d_->list) {
        d_->list->Add(DrawingList::Figure::Line, *Pen, *Brush, LineBounds(from, PenPos, w), {from.x, from.y, x, y});
    } else if (d_->image) {
        if (BandMisses(*d_, LineBounds(from, PenPos, w))) return;
        ImageDrawCall call(*d_, Pen->Mode);
        SpanPainter paint = PainterOf(call.Writer(), *Pen, *Brush);
        if (w == 1) {
            // Each LineTo starts its dash pattern anew; use Polyline to pass one dash state
            // through several segments.
            DashState dash{Pen->Style, 0};
            CosmeticLine(from, PenPos, dash, paint);
        } else {
            WideLine(from, PenPos, w, paint);
        }
    } else if (d_->painter) {
        PreparePainter(*d_->painter, *Pen, *Brush);
        d_->painter->drawLine(QPoint(from.x, from.y), QPoint(x, y));
    }
}

// Corners of size 0 are square, so a rectangle takes the same path as a rounded box on every
// target.
void TCanvas::Rectangle(int left, int top, int right, int bottom) { RoundRect(left, top, right, bottom, 0, 0); }

void TCanvas::RoundRect(int left, int top, int right, int bottom, int cornerW, int cornerH) {
    const TRect box(left, top, right, bottom);
    if (d_->list) {
        // The bounds include the pen's width, while the kept coordinates are those of the caller,
        // unsorted and without the pen.
        d_->list->Add(DrawingList::Figure::RoundRect, *Pen, *Brush, RoundedBoxBounds(box, PenWidth(*Pen)),
                      {left, top, right, bottom, cornerW, cornerH});
    } else if (d_->image) {
        if (BandMisses(*d_, RoundedBoxBounds(box, PenWidth(*Pen)))) return;
        ImageDrawCall call(*d_, Pen->Mode);
        SpanPainter paint = PainterOf(call.Writer(), *Pen, *Brush);
        RoundedBox(box, cornerW, cornerH, PenWidth(*Pen), Brush->Style != bsClear, paint);
    } else if (d_->painter) {
        PreparePainter(*d_->painter, *Pen, *Brush);
        if (cornerW == 0 || cornerH == 0) d_->painter->drawRect(BoxOnPage(box));
        else d_->painter->drawRoundedRect(BoxOnPage(box), std::abs(cornerW) / 2.0, std::abs(cornerH) / 2.0);
    }
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    const TRect box(left, top, right, bottom);
    if (d_->list) {
        d_->list->Add(DrawingList::Figure::Ellipse, *Pen, *Brush, RoundedBoxBounds(box, PenWidth(*Pen)),
                      {left, top, right, bottom});
    } else if (d_->image) {
        if (BandMisses(*d_, RoundedBoxBounds(box, PenWidth(*Pen)))) return;
        ImageDrawCall call(*d_, Pen->Mode);
        SpanPainter paint = PainterOf(call.Writer(), *Pen, *Brush);
        RoundedBox(box, kWholeBox, kWholeBox, PenWidth(*Pen), Brush->Style != bsClear, paint);
    } else if (d_->painter) {
        PreparePainter(*d_->painter, *Pen, *Brush);
        d_->painter->drawEllipse(BoxOnPage(box));
    }
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const TRect box = Normalized(TRect(x1, y1, x2, y2));
    // The end points need not lie on the ellipse; only their direction from the box centre counts.
    const Sector sector{true, RayAngle(box, x3, y3), RayAngle(box, x4, y4)};
    if (d_->list) {
        d_->list->Add(DrawingList::Figure::Arc, *Pen, *Brush, RoundedBoxBounds(box, PenWidth(*Pen)),
                      {x1, y1, x2, y2, x3, y3, x4, y4});
    } else if (d_->image) {
        // An arc has no interior, so without a pen there is nothing to draw. For the same reason
        // RoundedBox is told below not to fill.
        if (PenWidth(*Pen) == 0) return;
        ImageDrawCall call(*d_, Pen->Mode);
        PaintSink paint(call.Writer(), *Pen, *Brush);
        RoundedBox(box, kWholeBox, kWholeBox, PenWidth(*Pen), false, sector, paint);
    } else if (d_->painter) {
        PreparePainter(*d_->painter, *Pen, *Brush);
        // Qt takes a start and a signed span, and a positive span runs counterclockwise. From pi /
        // 2 to -pi / 2 the difference is -pi, which becomes pi, or 2880 for Qt. Two equal rays
        // give 0 and so a full turn.
        double span = std::fmod(sector.end - sector.start, 2 * std::numbers::pi);
        if (span <= 0) span += 2 * std::numbers::pi;
        d_->painter->drawArc(BoxOnPage(box), QtAngle(sector.start), QtAngle(span));
    }
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const TRect box = Normalized(TRect(x1, y1, x2, y2));
    const Sector sector{true, RayAngle(box, x3, y3), RayAngle(box, x4, y4)};
    if (d_->list) {
        d_->list->Add(DrawingList::Figure::Pie, *Pen, *Brush, RoundedBoxBounds(box, PenWidth(*Pen)),
                      {x1, y1, x2, y2, x3, y3, x4, y4});
    } else if (d_->image) {
        const int w = PenWidth(*Pen);
        // The sum is made in 64 bits, since two large int edges could overflow. The centre is cut
        // to a whole pixel: a box from 0 to 10 gives 4.
        const TPoint centre(static_cast<int>((std::int64_t{box.Left} + box.Right - 1) / 2),
                            static_cast<int>((std::int64_t{box.Top} + box.Bottom - 1) / 2));
        // The filled sector, its curved edge and the two straight sides can share pixels, so they
        // go through PaintOverlapping as one figure.
        PaintOverlapping(*d_, *Pen, *Brush, RoundedBoxBounds(box, w), [&](ShapeSink& sink) {
            RoundedBox(box, kWholeBox, kWholeBox, w, Brush->Style != bsClear, sector, sink);
            // An open line of three points, from one end of the arc through the centre to the
            // other end, makes both straight sides.
            StrokeSegments({RayEnd(box, sector.start), centre, RayEnd(box, sector.end)}, false, *Pen, sink);
        });
    } else if (d_->painter) {
        PreparePainter(*d_->painter, *Pen, *Brush);
        // The span is brought into the range above 0 up to a full turn, as in Arc.
        double span = std::fmod(sector.end - sector.start, 2 * std::numbers::pi);
        if (span <= 0) span += 2 * std::numbers::pi;
        d_->painter->drawPie(BoxOnPage(box), QtAngle(sector.start), QtAngle(span));
    }
}

void TCanvas::Polygon(const TPoint* points, int lastIndex) { Polygon(ToVector(points, lastIndex)); }

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    // PointsBounds reads the first point unchecked, so an empty list must not get past here.
    if (points.empty()) return;
    if (d_->list) {
        d_->list->Add(DrawingList::Figure::Polygon, *Pen, *Brush, PointsBounds(points, PenWidth(*Pen)), {}, &points);
    } else if (d_->image) {
        if (BandMisses(*d_, PointsBounds(points, PenWidth(*Pen)))) return;
        PaintOverlapping(*d_, *Pen, *Brush, PointsBounds(points, PenWidth(*Pen)), [&](ShapeSink& sink) {
            // The fill comes before the outline so that in a plain copy the pen stays on top along
            // the edge.
            if (Brush->Style != bsClear) PolygonFill(points, sink);
            StrokeSegments(points, true, *Pen, sink);
        });
    } else if (d_->painter) {
        PreparePainter(*d_->painter, *Pen, *Brush);
        QPolygon poly;
        for (const auto& p : points) poly << QPoint(p.x, p.y);
        // By the odd-even rule the parts enclosed twice stay unfilled, such as the middle of a
        // five-pointed star drawn in one stroke.
        d_->painter->drawPolygon(poly, Qt::OddEvenFill);
    }
}

void TCanvas::Polyline(const TPoint* points, int lastIndex) { Polyline(ToVector(points, lastIndex)); }

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    if (points.size() < 2) return;
    if (d_->list) {
        d_->list->Add(DrawingList::Figure::Polyline, *Pen, *Brush, PointsBounds(points, PenWidth(*Pen)), {}, &points);
    } else if (d_->image) {
        // A clear pen has width 0 and also comes this way; StrokeSegments then returns without
        // drawing.
        if (PenWidth(*Pen) <= 1) {
            // 1-pixel segments each leave out their end, so joints are drawn once.
            ImageDrawCall call(*d_, Pen->Mode);
            PaintSink paint(call.Writer(), *Pen, *Brush);
            StrokeSegments(points, false, *Pen, paint);
            return;
        }
        // Wide segments overlap at their joints, so in modes other than pmCopy they have to be
        // collected in the mask first.
        PaintOverlapping(*d_, *Pen, *Brush, PointsBounds(points, PenWidth(*Pen)),
                         [&](ShapeSink& sink) { StrokeSegments(points, false, *Pen, sink); });
    } else if (d_->painter) {
        PreparePainter(*d_->painter, *Pen, *Brush);
        QPolygon poly;
        for (const auto& p : points) poly << QPoint(p.x, p.y);
        d_->painter->drawPolyline(poly);
    }
}

void TCanvas::FillRect(const TRect& r) {
    if (Brush->Style == bsClear) return;
    const TRect n = Normalized(r);
    if (d_->list) {
        d_->list->Add(DrawingList::Figure::FillRect, *Pen, *Brush, n, {r.Left, r.Top, r.Right, r.Bottom});
    } else if (d_->image) {
        ImageDrawCall call(*d_, pmCopy);
        const std::uint32_t c = ToPixel(Brush->Color);
        const PixelRect& clip = call.Writer().Clip();
        // Rows are cut to the clip before the loop, so a rectangle from -1000000 to 50 on a
        // surface starting at row 0 runs through 50 rows only. Columns are passed whole to the
        // writer, which holds the clip.
        const int top = std::max(n.Top, clip.top), bottom = std::min(n.Bottom, clip.bottom);
        for (int y = top; y < bottom; ++y) call.Writer().HatchSpan(y, n.Left, n.Right, c, Brush->Style);
    } else if (d_->painter) {
        const TRect p = OnPageRange(n);
        // A fill has no pen, so the full width and height are used, without the 1 that BoxOnPage
        // takes off for outlines.
        d_->painter->fillRect(QRect(p.Left, p.Top, p.Width(), p.Height()), ToQBrush(*Brush));
    }
}

void TCanvas::FrameRect(const TRect& r) {
    if (Brush->Style == bsClear) return;
    const TRect n = Normalized(r);
    if (n.IsEmpty()) return;
    if (d_->list) {
        d_->list->Add(DrawingList::Figure::FrameRect, *Pen, *Brush, n, {r.Left, r.Top, r.Right, r.Bottom});
    } else if (d_->image) {
        ImageDrawCall call(*d_, pmCopy);
        auto& w = call.Writer();
        const std::uint32_t c = ToPixel(Brush->Color);
        w.Span(n.Top, n.Left, n.Right, c);
        // A frame one pixel high has its only row drawn already. The difference is taken in 64
        // bits because the edges may lie further apart than an int can hold.
        if (std::int64_t{n.Bottom} - n.Top > 1) w.Span(n.Bottom - 1, n.Left, n.Right, c);
        // The sides run between the top and bottom rows, which already hold the corners: for a 1
        // by 1 box at the origin this goes from 1 to 0 and draws nothing.
        const int top = std::max(n.Top + 1, w.Clip().top), bottom = std::min(n.Bottom - 1, w.Clip().bottom);
        for (int y = top; y < bottom; ++y) {
            w.Pixel(n.Left, y, c);
            if (std::int64_t{n.Right} - n.Left > 1) w.Pixel(n.Right - 1, y, c);
        }
    } else if (d_->painter) {
        const QColor c = ToQColor(Brush->Color);
        auto& p = *d_->painter;
        // This n hides the outer one and holds the box cut to the page range, so that the widths
        // and heights below cannot overflow.
        const TRect n = OnPageRange(r);
        p.fillRect(QRect(n.Left, n.Top, n.Width(), 1), c);
        p.fillRect(QRect(n.Left, n.Bottom - 1, n.Width(), 1), c);
        // The sides cover the corners a second time, which changes nothing because all four strips
        // have the same opaque colour.
        p.fillRect(QRect(n.Left, n.Top, 1, n.Height()), c);
        p.fillRect(QRect(n.Right - 1, n.Top, 1, n.Height()), c);
    }
}
