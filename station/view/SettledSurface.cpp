#include "station/view/SettledSurface.h"

#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Past this many remembered pixels the settlement is given up.
constexpr std::size_t kMostSpots = 1024;
// Distance kept between the clip and an outline: the pen's pixel and the
// rounding of the outline's edges.
constexpr double kInset = 3;

// The centres of the clip's corner pixels.
struct Corners {
    double x[4], y[4];
};
Corners CornersOf(const TRect& clip) {
    const double l = clip.Left, t = clip.Top, r = clip.Right - 1.0, b = clip.Bottom - 1.0;
    return {{l, r, l, r}, {t, t, b, b}};
}

}  // namespace

bool SettledSurface::PassOver(TCanvas& canvas, bool insideCoversClip) {
    const TColor pen = canvas.Pen->Color, brush = canvas.Brush->Color;
    const TBrushStyle style = canvas.Brush->Style;
    if (insideCoversClip && style == bsClear) return true;   // only an outline, beyond the clip
    if (!settled_) return false;
    if (insideCoversClip) {
        if (brush != colour_ || !(style_ == bsSolid || style == style_)) return false;
        // The fill would change only the remembered pixels under its pattern.
        for (const Spot& s : others_) canvas.FillRect(TRect(s.x, s.y, s.x + 1, s.y + 1));
        std::erase_if(others_, [&](const Spot& s) { return canvas.Pixels[s.x][s.y] == colour_; });
        return true;
    }
    // Outline and fill reach into the clip: unchanged only if all of it is
    // the colour that everything there already has.
    return style_ == bsSolid && others_.empty() && pen == colour_ && (style == bsClear || brush == colour_);
}

void SettledSurface::Drawn(const TCanvas& canvas, bool insideCoversClip) {
    const TColor pen = canvas.Pen->Color, brush = canvas.Brush->Color;
    const TBrushStyle style = canvas.Brush->Style;
    if (insideCoversClip && style != bsClear) {
        settled_ = true;
        colour_ = brush;
        style_ = style;
        others_.clear();
        return;
    }
    if (settled_ && (pen != colour_ || (style != bsClear && brush != colour_))) Unsettle();
}

void SettledSurface::Pixel(int x, int y, TColor colour) {
    if (!settled_ || colour == colour_) return;
    if (x < clip_.Left || x >= clip_.Right || y < clip_.Top || y >= clip_.Bottom) return;
    if (others_.size() == kMostSpots) {
        Unsettle();
        return;
    }
    others_.push_back({x, y});
}

void SettledSurface::Unsettle() {
    settled_ = false;
    others_.clear();
}

bool CircleInsideCovers(int centreX, int centreY, int radius, const TRect& clip) {
    // The outline of Ellipse(x - r, y - r, x + r, y + r) runs about a centre
    // half a pixel up and left of (x, y).
    const double reach = radius - kInset;
    if (reach <= 0 || clip.IsEmpty()) return false;
    const Corners c = CornersOf(clip);
    for (int i = 0; i < 4; ++i) {
        const double dx = c.x[i] - (centreX - 0.5), dy = c.y[i] - (centreY - 0.5);
        if (dx * dx + dy * dy > reach * reach) return false;
    }
    return true;
}

bool BoxInsideCovers(int left, int top, int right, int bottom, int cornerRadius, const TRect& clip) {
    if (clip.IsEmpty()) return false;
    const double l = left + kInset, t = top + kInset, r = right - 1 - kInset, b = bottom - 1 - kInset;
    // A rounded corner's arc runs about a centre half a pixel short of the
    // corner radius from both edges.
    const double round = cornerRadius;
    const double arcLeft = left + round - 0.5, arcRight = right - 1 - round + 0.5;
    const double arcTop = top + round - 0.5, arcBottom = bottom - 1 - round + 0.5;
    const double reach = round - kInset;
    if (round > 0 && reach <= 0) return false;
    const Corners c = CornersOf(clip);
    for (int i = 0; i < 4; ++i) {
        const double x = c.x[i], y = c.y[i];
        if (x < l || x > r || y < t || y > b) return false;
        if (round <= 0) continue;
        // Outside the cross of the two inner bands, within the nearest arc.
        const double dx = x < arcLeft ? arcLeft - x : x > arcRight ? x - arcRight : 0;
        const double dy = y < arcTop ? arcTop - y : y > arcBottom ? y - arcBottom : 0;
        if (dx * dx + dy * dy > reach * reach) return false;
    }
    return true;
}

bool QuadInsideCovers(const TPoint* corners, const TRect& clip) {
    if (clip.IsEmpty()) return false;
    double area = 0;
    for (int i = 0; i < 4; ++i) {
        const TPoint& a = corners[i];
        const TPoint& b = corners[(i + 1) % 4];
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    if (area == 0) return false;
    const double turn = area > 0 ? 1 : -1;
    const Corners c = CornersOf(clip);
    for (int e = 0; e < 4; ++e) {
        const TPoint& a = corners[e];
        const TPoint& b = corners[(e + 1) % 4];
        const double ex = double(b.x) - a.x, ey = double(b.y) - a.y;
        const double length = std::hypot(ex, ey);
        for (int i = 0; i < 4; ++i) {
            const double cross = ex * (c.y[i] - a.y) - ey * (c.x[i] - a.x);
            if (turn * cross < kInset * length) return false;
        }
    }
    return true;
}
