#pragma once
// The drawing surface of bitmaps, paint boxes and printer pages. On an image
// it draws without antialiasing by the rules of the Windows graphics
// interface (see Raster.h); Pen->Mode is a raster operation on the pixels.
// On a printer page it draws through the printer and every pen mode draws as
// pmCopy: compose on a bitmap first and StretchDraw it where modes matter.
#include "platform/base/Property.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Pen.h"
#include "platform/system/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class DrawingList;
class QImage;
class QPainter;
class TBitmap;

// Raster operations of CopyRect, Draw and StretchDraw.
using TCopyMode = std::int32_t;
constexpr TCopyMode cmBlackness = 0x00000042;
constexpr TCopyMode cmDstInvert = 0x00550009;
constexpr TCopyMode cmMergeCopy = 0x00C000CA;
constexpr TCopyMode cmMergePaint = 0x00BB0226;
constexpr TCopyMode cmNotSrcCopy = 0x00330008;
constexpr TCopyMode cmNotSrcErase = 0x001100A6;
constexpr TCopyMode cmPatCopy = 0x00F00021;
constexpr TCopyMode cmPatInvert = 0x005A0049;
constexpr TCopyMode cmPatPaint = 0x00FB0A09;
constexpr TCopyMode cmSrcAnd = 0x008800C6;
constexpr TCopyMode cmSrcCopy = 0x00CC0020;
constexpr TCopyMode cmSrcErase = 0x00440328;
constexpr TCopyMode cmSrcInvert = 0x00660046;
constexpr TCopyMode cmSrcPaint = 0x00EE0086;
constexpr TCopyMode cmWhiteness = 0x00FF0062;

class TCanvas {
    class PixelRef {
    public:
        PixelRef(TCanvas& c, int x, int y) : c_(c), x_(x), y_(y) {}
        operator TColor() const { return c_.GetPixel(x_, y_); }
        PixelRef& operator=(TColor color) { c_.SetPixel(x_, y_, color); return *this; }
        PixelRef& operator=(const PixelRef& o) { return *this = static_cast<TColor>(o); }
    private:
        TCanvas& c_;
        int x_, y_;
    };
    class PixelColumn {
    public:
        PixelColumn(TCanvas& c, int x) : c_(c), x_(x) {}
        PixelRef operator[](int y) const { return {c_, x_, y}; }
    private:
        TCanvas& c_;
        int x_;
    };
    class PixelsProperty {
    public:
        explicit PixelsProperty(TCanvas& c) : c_(c) {}
        PixelColumn operator[](int x) const { return {c_, x}; }
    private:
        TCanvas& c_;
    };
    // Declared first: the public pointers below are bound to them.
    TPen penObject_;
    TBrush brushObject_;
    TFont fontObject_;

public:
    TCanvas();
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen* const Pen = &penObject_;
    TBrush* const Brush = &brushObject_;
    TFont* const Font = &fontObject_;
    TPoint PenPos;
    TCopyMode CopyMode = cmSrcCopy;
    // Pixels[x][y]: read (-1 outside the surface) and write.
    PixelsProperty Pixels{*this};
    // The drawable area: the whole surface.
    ReadOnlyProperty<TRect> ClipRect = BindReadOnly<&TCanvas::GetClipRect>(this);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int left, int top, int right, int bottom, int cornerW, int cornerH);
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    // Arc and Pie run counterclockwise from the ray towards (x3, y3) to the ray
    // towards (x4, y4) on the ellipse of the box (x1, y1, x2, y2).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // As in the class library, the count is given as the last index (count - 1).
    void Polygon(const TPoint* points, int lastIndex);
    void Polygon(const std::vector<TPoint>& points);
    void Polyline(const TPoint* points, int lastIndex);
    void Polyline(const std::vector<TPoint>& points);
    // Brush fills and frames: never affected by the pen mode.
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);

    // Text is in the current code page; y is the top of the text cell. A solid
    // brush paints the text background.
    void TextOut(int x, int y, const AnsiString& text);
    void TextRect(const TRect& r, int x, int y, const AnsiString& text);
    int TextWidth(const AnsiString& text);
    int TextHeight(const AnsiString& text);

    // Copies src of the source canvas onto dest with CopyMode, stretching
    // (nearest pixel) when the sizes differ.
    void CopyRect(const TRect& dest, TCanvas* source, const TRect& src);
    void Draw(int x, int y, TBitmap* bitmap);
    void StretchDraw(const TRect& dest, TBitmap* bitmap);

    void Lock() {}
    void Unlock() {}
    void Refresh() {}

    // --- For the layer ---
    // Draw on an image (Format_RGB32). changed, when given, hears the box of
    // every change (a paint box repaints it). The image must outlive the target.
    void SetImageTarget(QImage* image, std::function<void(const TRect&)> changed = {});
    // Draw through a painter (a printer page) of the given size in device pixels.
    void SetPainterTarget(QPainter* painter, int width, int height);
    // Keep the figures in a list instead of drawing them (see DrawingList.h);
    // clip is the drawable area of the surface the list is for. Text and
    // copies are not kept: they throw.
    void SetListTarget(DrawingList* list, const TRect& clip);
    void ClearTarget();
    QImage* TargetImage() const;
    QPainter* TargetPainter() const;

    struct Impl;

    TRect GetClipRect() const;

private:
    friend class CanvasBands;
    friend class CanvasBandsSeries;
    TColor GetPixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    std::unique_ptr<Impl> d_;
};
