// The APS test points and the parts pins of the viewed side, each as its pad
// shape in the colour of its kind, with the centre pixel set. A pad that can
// change no pixel is passed over, so that the work stays bounded by the
// pixels of the view whatever the pads' sizes.
#include "platform/graphics/Canvas.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/SettledSurface.h"
#include "station/view/Truncate.h"
#include "station/view/ViewTransform.h"

#include <algorithm>
#include <cstring>

namespace {

using BoardRecords::POINT_DATA;
using BoardRecords::PointShapeMask;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRoundedRectangle;
using Ext = long double;

// A parts point without a parts ID: an empty name or one holding "==".
bool HasNoPartsId(const POINT_DATA& point) {
    // The name may fill its field with no closing zero, so the length is bounded by the field's
    // size.
    const std::size_t length = strnlen(point.PartsId, sizeof point.PartsId);
    if (length == 0) return true;
    // Stopping one short of the length keeps the second character of the pair inside the name. The
    // pair counts anywhere in it: "R1==" has no ID, "=R1=" has one.
    for (std::size_t i = 0; i + 1 < length; ++i)
        if (point.PartsId[i] == '=' && point.PartsId[i + 1] == '=') return true;
    return false;
}

}  // namespace

// Sets pen and brush for the kind, then draws the points in list order, so later pads paint over
// earlier ones. The canvas keeps the last pen and brush afterwards.
void DrawPoints(TForm2* form, TCanvas* canvas, int count, PointKind kind, int side, POINT_DATA* points,
                const RenderOptions& options) {
    // The negated comparison turns away a scale that is not a number as well; the scale divides
    // the pad sizes below.
    if (!points || !canvas || !(form->ViewScale > 0)) return;
    TColor colour;
    TBrushStyle style;
    if (kind == PointKind::Aps) {
        // Comes before the test of the switch, so it runs even while the APS points are hidden.
        form->ShowChnbRange();
        if (!options.showAps) return;
        colour = options.apsColor;
        style = bsSolid;
    } else {
        if (!options.showParts) return;
        colour = options.partsColor;
        style = bsClear;
    }
    TCanvas& c = *canvas;
    c.Pen->Mode = pmCopy;
    c.Pen->Style = psSolid;
    c.Pen->Width = 1;
    c.Brush->Color = colour;
    c.Pen->Color = colour;
    c.Brush->Style = style;

    const float scale = form->ViewScale;
    const float minX = form->ViewWindow[ViewMinX], minY = form->ViewWindow[ViewMinY];
    const float maxX = form->ViewWindow[ViewMaxX], maxY = form->ViewWindow[ViewMaxY];
    const std::int16_t wantedSide = side <= 0 ? PointSideBottom : PointSideTop;
    // Pads larger than the view pass over once the surface holds their fill.
    SettledSurface settled(c.GetClipRect());
    for (int i = 0; i < count; ++i) {
        const POINT_DATA& p = points[i];
        if (p.Side != wantedSide || p.State == PointStateDeleted) continue;
        // The centre alone decides: a pad centred just outside the view is left out even where its
        // edge would reach in, and one centred exactly on the border is drawn.
        if (p.X < minX || p.X > maxX || p.Y < minY || p.Y > maxY) continue;
        const int shape = p.Shape & PointShapeMask;
        const int f = std::max(PixelLength(p.PadHalfWidth / Ext{scale}), 1);
        const int g = std::max(PixelLength(p.PadHalfHeight / Ext{scale}), 1);
        if (kind == PointKind::Parts) {
            const bool noId = HasNoPartsId(p);
            const TBrushStyle wanted = noId ? bsDiagCross : bsClear;
            // The brush carries over from pad to pad and is touched only when the style changes.
            // The colour can hang on the same test because within one call both follow from noId
            // alone.
            if (wanted != c.Brush->Style) {
                colour = noId && options.checkPartsId ? options.partsLocColor : options.partsColor;
                c.Brush->Color = colour;
                c.Pen->Color = colour;
                c.Brush->Style = wanted;
            }
        }
        int x, y;
        BoardToScreen(form, &x, &y, p.X, p.Y);
        if (shape == ShapeRectangle || shape == ShapeRoundedRectangle) {
            if (2 * f <= 1) {
                c.MoveTo(x - f, y - g);
                c.LineTo(x - f, y + g);
                settled.Drawn(c, false);
            } else if (2 * g <= 1) {
                c.MoveTo(x - f, y - g);
                c.LineTo(x + f, y - g);
                settled.Drawn(c, false);
            } else {
                // The corner is a diameter, so the cover test gets half of it. With f = 6 and g =
                // 4 it is 8, a radius of 4, and the short sides become half circles.
                const int corner = shape == ShapeRectangle ? 0 : 2 * std::min(f, g);
                const bool covers = BoxInsideCovers(x - f, y - g, x + f, y + g, corner / 2, settled.Clip());
                // The surface is asked before the drawing and told after it, with the same covers
                // value, so that later pads are judged by what is already there.
                if (!settled.PassOver(c, covers)) {
                    if (shape == ShapeRectangle) c.Rectangle(x - f, y - g, x + f, y + g);
                    else c.RoundRect(x - f, y - g, x + f, y + g, corner, corner);
                    settled.Drawn(c, covers);
                }
            }
        } else if (shape == ShapeRotatedRectangle) {
            TPoint corners[5];
            int n = 0;
            RotatedRectangle(form, corners, &n, scale, scale, form->ViewOriginY, form->ViewOriginX, p.Rotation,
                             p.PadHalfHeight, p.PadHalfWidth, p.Y, p.X);
            const bool covers = QuadInsideCovers(corners, settled.Clip());
            if (!settled.PassOver(c, covers)) {
                c.Polygon(corners, n - 1);
                settled.Drawn(c, covers);
            }
        } else {
            // The remaining shapes are circles of radius f; the half height plays no part.
            const bool covers = CircleInsideCovers(x, y, f, settled.Clip());
            if (!settled.PassOver(c, covers)) {
                c.Ellipse(x - f, y - f, x + f, y + f);
                settled.Drawn(c, covers);
            }
        }
        // Set after the shape, and even when the shape was passed over, so that the pad's own
        // brush cannot hide it.
        c.Pixels[x][y] = c.Pen->Color;
        settled.Pixel(x, y, c.Pen->Color);
    }
}

void DrawPoints(TForm2* form, TCanvas* canvas, int count, PointKind kind, int side, POINT_DATA* points) {
    DrawPoints(form, canvas, count, kind, side, points, ReadRenderOptions());
}
