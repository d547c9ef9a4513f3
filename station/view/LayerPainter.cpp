/*
 * Turns one layer's image records into canvas calls, converting board coordinates to pixels and
 * apertures to pen widths and half extents. A caller passes a record to TakeAperture and
 * TakePolarity before Flash or Line; polygon vertices gather through AddVertex until ClosePolygon
 * draws them. All drawing goes through draw_, which is the target or, while a negative layer is
 * being composed, a scratch bitmap. Pen width and last segment carry over from one figure to the
 * next, so PassOver has to reproduce what real drawing would leave behind.
 */
#include "station/view/LayerPainter.h"

#include "platform/graphics/Bitmap.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/SurfaceBitmap.h"
#include "station/view/Truncate.h"
#include "station/view/ViewTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Ext = long double;
using BoardRecords::FirstMarkedShape;
using BoardRecords::HasSquareEnds;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageShapeMask;
using BoardRecords::ShapeCircle;
using BoardRecords::ShapeDeleted;
using BoardRecords::ShapeHalfSquaredCircle;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRectangleAlt;
using BoardRecords::ShapeRegularPolygon;
using BoardRecords::ShapeRing;
using BoardRecords::ShapeRingAlt;
using BoardRecords::ShapeRingWithCross;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRoundedRectangle;
using BoardRecords::ShapeThermal;
using BoardRecords::ShapeTripleRing;

}  // namespace

// polarity_ starts at the layer's own polarity, so leading records of polarity 1 count as no
// change and a composition begun by BeginNegative stays pending through them.
LayerPainter::LayerPainter(TForm2& form, const Setup& setup)
    : form_(form),
      setup_(setup),
      draw_(setup.target),
      scale_(form.ViewScale),
      invScale_(1.0f / form.ViewScale),
      sizeScale_(setup.sizeScale > 0 ? setup.sizeScale : form.ViewScale),
      originX_(form.ViewOriginX),
      originY_(form.ViewOriginY),
      flipX_(form.ViewFlipX),
      flipY_(form.ViewFlipY),
      minX_(form.ViewWindow[ViewMinX]),
      minY_(form.ViewWindow[ViewMinY]),
      maxX_(form.ViewWindow[ViewMaxX]),
      maxY_(form.ViewWindow[ViewMaxY]),
      colour_(setup.layerColor),
      hollow_(setup.thin),
      thin_(setup.thin),
      lines_(setup.lines),
      base_(setup.base),
      polarity_(setup.layerPolarity) {
    polygon_.reserve(64);
    ApplyColour();
}

// Defined here, where the full TBitmap type is included, because the header only forward-declares
// it and unique_ptr needs the full type to delete it. Nothing is composed on destruction, so
// Finish must come first.
LayerPainter::~LayerPainter() = default;

int LayerPainter::ToX(float x) const { return PixelX(TruncProductToInt(x, invScale_), flipX_, originX_); }
int LayerPainter::ToY(float y) const { return PixelY(TruncProductToInt(y, invScale_), flipY_, originY_); }

void LayerPainter::ApplyColour() {
    TCanvas& c = *draw_;
    c.Pen->Color = colour_;
    c.Pen->Style = psSolid;
    c.Pen->Mode = pmCopy;
    c.Pen->Width = base_;
    c.Brush->Color = colour_;
    c.Brush->Style = hollow_ ? bsClear : bsSolid;
}

TRect LayerPainter::ViewWindowPixels() const {
    // Flips can swap which edge has the smaller pixel, hence the min and max below.
    const int x0 = ToX(minX_), y0 = ToY(maxY_);
    const int x1 = ToX(maxX_), y1 = ToY(minY_);
    return Rect(std::min(x0, x1) - 1, std::min(y0, y1) - 1, std::max(x0, x1) + 1, std::max(y0, y1) + 1);
}

void LayerPainter::BeginNegative(const TRect& pixels) {
    if (!setup_.direct) {
        // Composed on a surface of its own, never on the target itself (the
        // target may be the back buffer), then XOR-copied onto the target.
        const TRect& size = form_.BackBufferRect;
        const TRect area = size.IsEmpty() ? setup_.target->GetClipRect() : size;
        scratch_.reset(NewSurfaceBitmap(area.Right, area.Bottom));
        // Black is zero under XOR, so scratch pixels left untouched do not alter the target when
        // Compose copies them.
        scratch_->Canvas->Brush->Color = clBlack;
        scratch_->Canvas->Brush->Style = bsSolid;
        scratch_->Canvas->FillRect(Rect(0, 0, area.Right, area.Bottom));
        draw_ = scratch_->Canvas;
        pending_ = true;
    }
    draw_->Brush->Color = setup_.layerColor;
    draw_->Brush->Style = bsSolid;
    draw_->FillRect(pixels);
    // From here figures are cut out of the filled area in the background colour, until
    // TakePolarity sees a change.
    colour_ = setup_.background;
    ApplyColour();
}

void LayerPainter::Compose() {
    // Makes repeated calls harmless: TakePolarity calls this on each change and Finish calls it
    // again at the end.
    if (!pending_) return;
    const TRect& size = form_.BackBufferRect;
    const TRect area = size.IsEmpty() ? Rect(0, 0, scratch_->Width, scratch_->Height) : size;
    TCanvas& target = *setup_.target;
    // The target belongs to the caller, so its copy mode is put back after the XOR copy.
    const TCopyMode mode = target.CopyMode;
    target.CopyMode = cmSrcInvert;
    target.CopyRect(area, scratch_->Canvas, area);
    target.CopyMode = mode;
    pending_ = false;
    draw_ = setup_.target;
}

void LayerPainter::Finish() { Compose(); }

void LayerPainter::SetNetStyle(TColor colour, bool lines, bool thin, int base) {
    colour_ = colour;
    lines_ = lines;
    thin_ = thin;
    base_ = base;
    haveAperture_ = false;   // the pen widths depend on the base
    ApplyColour();
}

// Records the aperture and leaves the size arithmetic to ResolveAperture. ShapeParam and Rotation
// are not compared, so the flash code reads them from the record at hand. A deleted shape returns
// before any state changes.
bool LayerPainter::TakeAperture(const Record& r) {
    const int shape = r.Shape & ImageShapeMask;
    if (shape == ShapeDeleted) return false;
    if (!haveAperture_ || shape != lastShape_ || r.SizeX != lastSizeX_ || r.SizeY != lastSizeY_) {
        haveAperture_ = true;
        apertureResolved_ = false;
        lastShape_ = shape;
        lastSizeX_ = r.SizeX;
        lastSizeY_ = r.SizeY;
        draw_->Pen->Width = base_;
    }
    return true;
}

void LayerPainter::ResolveAperture() {
    if (!apertureResolved_) {
        apertureResolved_ = true;
        const int shape = lastShape_;
        // f_ and g_ serve as half extents in pixels: figures run from x - f_ to x + f_, which is
        // why an ordinary trace gets a pen of 2 * f_, for example 10 for an f_ of 5.
        fx_ = static_cast<float>(lastSizeX_ / Ext{sizeScale_});
        fy_ = static_cast<float>(lastSizeY_ / Ext{sizeScale_});
        f_ = PixelLength(fx_);
        g_ = PixelLength(fy_);
        h_ = std::max(f_, g_);
        const bool wide = !thin_ && fx_ > 1 && fy_ > 1;
        squareEnds_ = HasSquareEnds(shape);
        if (shape == ShapeThermal || shape == ShapeRing || shape == ShapeRingAlt) {
            // The ring's wall is the difference of the two sizes: 10 and 7 give a pen of 3. Equal
            // sizes give no wall, so 40 percent of the size is used: 10 and 10 give 4.
            const int m = std::min(f_, g_);
            if (thin_ || f_ < 1) w_ = base_;
            else if (m < h_) w_ = h_ - m;
            else w_ = TruncToInt(f_ * Ext{0.4});
            // Small equal sizes truncate to nothing, as 2 * 0.4 does, and fall back to the base
            // pen.
            if (w_ < 1) w_ = base_;
        } else if (shape == ShapeRingWithCross && setup_.markedShapes) {
            w_ = wide ? PixelLength(std::fabs(Ext{fx_} - fy_)) + 1 : base_;
        } else if (shape == ShapeTripleRing && setup_.markedShapes) {
            w_ = wide ? PixelLength(std::fabs(Ext{fx_} - fy_) * 0.2) + 1 : base_;
        } else {
            w_ = thin_ || f_ < 1 ? base_ : 2 * f_;
        }
    }
    if (thin_) w_ = base_;
}

void LayerPainter::TakePolarity(const Record& r, bool keepColour) {
    // Both factors come from the files unchecked: their product is taken
    // wide enough for any pair.
    const long long p = static_cast<long long>(r.Polarity) * setup_.layerPolarity;
    // After ForgetPolarity the stored value matches no product, so the next record always goes on
    // as a change.
    if (p == polarity_) return;
    polarity_ = p;
    Compose();
    // Two negatives cancel: record -1 on layer -1 gives 1 and the layer colour. Any product other
    // than 1 takes the background.
    if (!keepColour) colour_ = p == 1 ? setup_.layerColor : setup_.background;
    // Fetched only after Compose, which may have moved draw_ from the scratch bitmap to the
    // target.
    TCanvas& c = *draw_;
    c.Pen->Color = colour_;
    c.Brush->Color = colour_;
    c.Brush->Style = hollow_ ? bsClear : bsSolid;
}

// The inset allows for a pen centred on the outline: with r 10 and a pen of 4, an inset of 2 puts
// the outline at 8 and the stroke's outer edge at 10. A negative inset moves the outline outwards.
// With hollow false the current brush is used, which may itself be clear.
void LayerPainter::Circle(int x, int y, int r, int inset, bool hollow) {
    TCanvas& c = *draw_;
    const TBrushStyle style = c.Brush->Style;
    if (hollow) c.Brush->Style = bsClear;
    c.Ellipse(x - r + inset, y - r + inset, x + r - inset, y + r - inset);
    c.Brush->Style = style;
}

// A rectangle pad; one pixel or less across becomes a line along its edge.
void LayerPainter::LineBox(int x, int y, int f, int g) {
    TCanvas& c = *draw_;
    // With whole numbers this means f is 0 or less. If g is 0 too, both ends coincide and the
    // centre pixel set by DrawFlashShape still marks the pad.
    if (2 * f <= 1) {
        c.MoveTo(x - f, y - g);
        c.LineTo(x - f, y + g);
    } else if (2 * g <= 1) {
        c.MoveTo(x - f, y - g);
        c.LineTo(x + f, y - g);
    } else {
        c.Rectangle(x - f, y - g, x + f, y + g);
    }
}

inline void LayerPainter::FlashFigure(const Record& r, int x, int y) {
    draw_->Pen->Width = base_;
    ResolveAperture();
    DrawFlashShape(lastShape_, r, x, y);
}

void LayerPainter::Flash(const Record& r) {
    // The test is on the centre alone. A culled flash returns before the pen is touched, and
    // PassOver relies on the same rule.
    if (FlashCulled(r)) return;
    FlashFigure(r, ToX(r.X), ToY(r.Y));
}

void LayerPainter::FlashAt(const Record& r, int x, int y) { FlashFigure(r, x, y); }

void LayerPainter::DrawFlashShape(int shape, const Record& r, int x, int y) {
    TCanvas& c = *draw_;
    const int f = f_, g = g_, h = h_, w = w_;
    // Whether to set the centre pixel at the end, so that a tiny flash still shows. Plain rings
    // and thermals turn it off to keep their hole open.
    bool centre = true;
    switch (FlashShape(shape)) {
    case ShapeRectangleAlt:
    case ShapeRectangle:
        LineBox(x, y, f, g);
        break;
    case ShapeRoundedRectangle:
        if (2 * f <= 1 || 2 * g <= 1) {
            LineBox(x, y, f, g);
        } else {
            const int corner = 2 * std::min(f, g);
            c.RoundRect(x - f, y - g, x + f, y + g, corner, corner);
        }
        break;
    case ShapeThermal:
        // Leaves before centre is cleared, so a thermal too small for arcs becomes one pixel; the
        // rings below do the same.
        if (h < 2) break;
        centre = false;
        c.Pen->Width = w;
        {
            const int i = w / 2;
            const int l = x - h + i, t = y - h + i, rt = x + h - i, b = y + h - i;
            // The last four arguments of each arc only give directions from the centre. Half of h
            // to either side of an axis leaves four arcs around the axes, with gaps on the
            // diagonals.
            const int half = h / 2;
            c.Arc(l, t, rt, b, x + half, y - h, x - half, y - h);
            c.Arc(l, t, rt, b, x - h, y - half, x - h, y + half);
            c.Arc(l, t, rt, b, x - half, y + h, x + half, y + h);
            c.Arc(l, t, rt, b, x + h, y + half, x + h, y - half);
        }
        break;
    case ShapeRing:
    case ShapeRingAlt:
        if (h < 2) break;
        centre = false;
        c.Pen->Width = w;
        Circle(x, y, h, w / 2, true);
        break;
    case ShapeRegularPolygon:
        if (r.ShapeParam >= 2) {
            TPoint points[37];
            const int n = RegularPolygon(&form_, x, y, r.Rotation, points, r.ShapeParam, static_cast<float>(f));
            c.Polygon(points, n);
            break;
        }
        // Fewer than two sides make no polygon, so the record is drawn as a rotated rectangle.
        [[fallthrough]];
    case ShapeRotatedRectangle: {
        TPoint points[5];
        int n = 0;
        RotatedRectangle(&form_, points, &n, scale_, scale_, originY_, originX_, r.Rotation, r.SizeY, r.SizeX, r.Y,
                         r.X);
        c.Polygon(points, n - 1);
        break;
    }
    case ShapeRingWithCross: {
        c.Pen->Width = w;
        Circle(x, y, f, w / 2, true);
        c.Pen->Width = CrossWidth(r);
        // The arms end at the middle of the ring's stroke, so they join it without sticking out.
        c.MoveTo(x - f + w / 2, y);
        c.LineTo(x + f - w / 2, y);
        c.MoveTo(x, y - f + w / 2);
        c.LineTo(x, y + f - w / 2);
        break;
    }
    case ShapeHalfSquaredCircle: {
        Circle(x, y, f, 0, hollow_);
        const float rot = r.Rotation;
        auto near = [rot](float a) { return std::fabs(rot - a) < 0.001f; };
        // Squares off one half of the circle: left at 0, lower at 90, right at 180, upper at 270.
        // Other angles leave the plain circle.
        if (near(0)) c.Rectangle(x - f, y - g, x, y + g);
        else if (near(90)) c.Rectangle(x - f, y, x + f, y + g);
        else if (near(180)) c.Rectangle(x, y - g, x + f, y + g);
        else if (near(270)) c.Rectangle(x - f, y - g, x + f, y);
        break;
    }
    case ShapeTripleRing: {
        c.Pen->Width = w;
        Circle(x, y, f, w / 2, true);
        // The middle ring lies halfway between the others: f 10 and g 4 give 3 + 4 = 7.
        Circle(x, y, TruncToInt(std::abs(f - g) * Ext{0.5}) + g, 0, true);
        // The negative inset puts the stroke outside g, keeping the inner opening clear.
        Circle(x, y, g, -(w / 2), true);
        c.Pen->Width = base_;
        c.MoveTo(x - f, y);
        c.LineTo(x + f, y);
        c.MoveTo(x, y - f);
        c.LineTo(x, y + f);
        break;
    }
    default:
        Circle(x, y, f, 0, hollow_);
        break;
    }
    if (centre) c.Pixels[x][y] = colour_;
}

int LayerPainter::FlashShape(int shape) const {
    return !setup_.markedShapes && shape >= FirstMarkedShape ? ShapeCircle : shape;
}

int LayerPainter::CrossWidth(const Record& r) const {
    // ShapeParam counts thousandths of a board unit: 8000 at a scale of 2 gives 4 pixels. The
    // floor is 1, not the base width.
    const int cross = TruncToInt(r.ShapeParam * Ext{0.001} / scale_);
    return cross < 1 || thin_ ? 1 : cross;
}

void LayerPainter::RememberSegment(const Record* line) {
    haveSegment_ = line != nullptr;
    if (line) {
        segmentFrom_ = TPoint(ToX(line->X), ToY(line->Y));
        segmentTo_ = TPoint(ToX(line->X2), ToY(line->Y2));
    }
}

void LayerPainter::ResetPen() { draw_->Pen->Width = base_; }

// The pen widths Flash, DrawFlashShape and Line leave behind.
void LayerPainter::PassOver(const Record& r) {
    // Must stay in step with DrawFlashShape and LineFigure: a width changed there and not here
    // would alter outlines drawn later. The triple ring needs no case, since its cross ends on the
    // base pen.
    TCanvas& c = *draw_;
    if (r.Kind == ImageKindFlash) {
        if (FlashCulled(r)) return;
        ResolveAperture();
        c.Pen->Width = base_;
        switch (FlashShape(lastShape_)) {
        case ShapeThermal:
        case ShapeRing:
        case ShapeRingAlt:
            if (h_ >= 2) c.Pen->Width = w_;
            break;
        case ShapeRingWithCross: c.Pen->Width = CrossWidth(r); break;
        default: break;
        }
        return;
    }
    if (r.Kind != ImageKindLine || LineCulled(r)) return;
    // This call also stores the segment, so it is needed even though nothing is drawn. A repeat
    // leaves the pen as it was.
    if (RepeatsLastSegment(TPoint(ToX(r.X), ToY(r.Y)), TPoint(ToX(r.X2), ToY(r.Y2)))) return;
    ResolveAperture();
    if (!thin_) c.Pen->Width = squareEnds_ ? base_ : w_;
}

bool LayerPainter::RepeatsLastSegment(const TPoint& a, const TPoint& b) {
    // Ends are compared in pixels and in order, so the same segment run backwards counts as new.
    if (haveSegment_ && a == segmentFrom_ && b == segmentTo_) return true;
    haveSegment_ = true;
    segmentFrom_ = a;
    segmentTo_ = b;
    return false;
}

inline void LayerPainter::LineFigure(const TPoint& a, const TPoint& b) {
    ResolveAperture();
    TCanvas& c = *draw_;
    // Thin lines set no width and use the pen as it was left; PassOver skips the width for the
    // same reason.
    if (thin_) {
        c.MoveTo(a.x, a.y);
        c.LineTo(b.x, b.y);
        return;
    }
    c.Pen->Width = w_;
    c.MoveTo(a.x, a.y);
    c.LineTo(b.x, b.y);
    if (squareEnds_) {
        // The squares reach f_ to each side, matching the 2 * f_ stroke, and are outlined with the
        // base pen so that they do not grow by the trace's width.
        const int f = f_;
        c.Pen->Width = base_;
        c.Rectangle(a.x - f, a.y - f, a.x + f, a.y + f);
        c.Rectangle(b.x - f, b.y - f, b.x + f, b.y + f);
    }
}

void LayerPainter::Line(const Record& r) {
    if (LineCulled(r)) return;
    const TPoint a(ToX(r.X), ToY(r.Y));
    const TPoint b(ToX(r.X2), ToY(r.Y2));
    if (RepeatsLastSegment(a, b)) return;
    LineFigure(a, b);
}

void LayerPainter::AddVertex(const Record& r) { polygon_.emplace_back(ToX(r.X), ToY(r.Y)); }

void LayerPainter::ClosePolygon() {
    // Polyline does not close a figure by itself, so the first vertex is repeated. A lone vertex
    // thereby becomes two equal points and passes the size test; an empty list draws nothing.
    if (!polygon_.empty()) polygon_.push_back(polygon_.front());
    if (polygon_.size() >= 2) {
        if (thin_) draw_->Polyline(polygon_);
        else draw_->Polygon(polygon_);
    }
    // Emptied even when nothing was drawn, so that vertices never leak into the next outline.
    polygon_.clear();
}
