// One flash or one trace of a record at its board position, for the
// inspectors that show a single element.
#include "platform/graphics/Canvas.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/Truncate.h"
#include "station/view/ViewTransform.h"

#include <algorithm>

namespace {

using BoardRecords::HasSquareEnds;
using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageShapeMask;
using BoardRecords::ShapeDeleted;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRectangleAlt;
using BoardRecords::ShapeRegularPolygon;
using BoardRecords::ShapeRing;
using BoardRecords::ShapeRingAlt;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRoundedRectangle;
using BoardRecords::ShapeThermal;
using Ext = long double;

TPoint ToPixel(const TForm2& form, float x, float y) {
    int sx, sy;
    BoardToScreen(&form, &sx, &sy, x, y);
    return {sx, sy};
}

}  // namespace

void DrawPad(TForm2* form, TCanvas* canvas, float scale, IMAGE_OBJ_DATA record) {
    const int shape = record.Shape & ImageShapeMask;
    if (!canvas || shape == ShapeDeleted || record.SizeX <= 0 || !(scale > 0) || !(form->ViewScale > 0)) return;
    TCanvas& c = *canvas;
    const int savedWidth = c.Pen->Width;
    const TPoint p = ToPixel(*form, record.X, record.Y);
    const int x = p.x, y = p.y;
    const int f = TruncToInt(record.SizeX / Ext{scale});
    const int g = TruncToInt(record.SizeY / Ext{scale});
    const int h = std::max(f, g), m = std::min(f, g);
    int w = f < 1 ? savedWidth : m < h ? h - m : TruncToInt(f * Ext{0.4});
    if (w < 1) w = savedWidth;
    const TColor colour = c.Pen->Color;
    switch (shape) {
    case ShapeRectangleAlt:
    case ShapeRectangle:
    case ShapeRoundedRectangle:
        if (2 * f <= 1) {
            c.MoveTo(x - f, y - g);
            c.LineTo(x - f, y + g);
        } else if (2 * g <= 1) {
            c.MoveTo(x - f, y - g);
            c.LineTo(x + f, y - g);
        } else if (shape == ShapeRoundedRectangle) {
            c.RoundRect(x - f, y - g, x + f, y + g, 2 * m, 2 * m);
        } else {
            c.Rectangle(x - f, y - g, x + f, y + g);
        }
        c.Pixels[x][y] = colour;
        break;
    case ShapeThermal:
    case ShapeRing:
    case ShapeRingAlt:
        if (h < 2) {
            c.Pixels[x][y] = colour;
            break;
        }
        c.Pen->Width = w;
        if (shape == ShapeThermal) {
            const int i = w / 2, half = h / 2;
            const int l = x - h + i, t = y - h + i, r = x + h - i, b = y + h - i;
            c.Arc(l, t, r, b, x + half, y - h, x - half, y - h);
            c.Arc(l, t, r, b, x - h, y - half, x - h, y + half);
            c.Arc(l, t, r, b, x - half, y + h, x + half, y + h);
            c.Arc(l, t, r, b, x + h, y + half, x + h, y - half);
        } else {
            const TBrushStyle style = c.Brush->Style;
            c.Brush->Style = bsClear;
            c.Ellipse(x - h + w / 2, y - h + w / 2, x + h - w / 2, y + h - w / 2);
            c.Brush->Style = style;
        }
        break;
    case ShapeRegularPolygon:
        if (record.ShapeParam >= 2) {
            TPoint points[37];
            const int n = RegularPolygon(form, x, y, record.Rotation, points, record.ShapeParam, static_cast<float>(f));
            c.Polygon(points, n);
            c.Pixels[x][y] = colour;
            break;
        }
        [[fallthrough]];
    case ShapeRotatedRectangle: {
        TPoint points[5];
        int n = 0;
        RotatedRectangle(form, points, &n, form->ViewScale, form->ViewScale, form->ViewOriginY, form->ViewOriginX,
                         record.Rotation, record.SizeY, record.SizeX, record.Y, record.X);
        c.Polygon(points, n - 1);
        c.Pixels[x][y] = colour;
        break;
    }
    default:
        c.Pixels[x][y] = colour;
        c.Ellipse(x - f, y - f, x + f, y + f);
        break;
    }
    c.Pen->Width = savedWidth;
}

void DrawTrace(TForm2* form, TCanvas* canvas, float scale, IMAGE_OBJ_DATA record) {
    if (!canvas || !(scale > 0) || !(form->ViewScale > 0)) return;
    TCanvas& c = *canvas;
    const int savedWidth = c.Pen->Width;
    const int half = TruncToInt(record.SizeX / Ext{scale});
    if (2 * half > savedWidth) c.Pen->Width = 2 * half;
    const TPoint a = ToPixel(*form, record.X, record.Y);
    const TPoint b = ToPixel(*form, record.X2, record.Y2);
    c.MoveTo(a.x, a.y);
    c.LineTo(b.x, b.y);
    c.Pen->Width = savedWidth;
    const int shape = record.Shape & ImageShapeMask;
    if (HasSquareEnds(shape) || shape == ShapeRotatedRectangle) {
        c.Rectangle(a.x - half, a.y - half, a.x + half, a.y + half);
        c.Rectangle(b.x - half, b.y - half, b.x + half, b.y + half);
    }
}
