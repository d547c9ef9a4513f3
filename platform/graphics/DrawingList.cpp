/*
 * Records figures as plain records and later turns each back into the canvas call it came from.
 * Point lists of differing length share one array, and a record holds only its start index and
 * count there, so records and points must be cleared or swapped together. Replaying changes
 * nothing in the list, which can thus be replayed repeatedly until it is cleared.
 */
#include "platform/graphics/DrawingList.h"

#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <stdexcept>

DrawingList::DrawingList(std::size_t limit, std::function<void()> full) : limit_(limit), full_(std::move(full)) {
    if (limit_ > 0) calls_.reserve(limit_);
}

void DrawingList::Add(Figure figure, const TPen& pen, const TBrush& brush, const TRect& bounds,
                      std::initializer_list<int> values, const std::vector<TPoint>* points) {
    // The start index is taken before the points are appended; with 5 points held, a triangle gets
    // firstPoint 5 and pointCount 3. An index stays good when the array reallocates.
    Call call{figure, pen, brush, bounds, {}, static_cast<std::uint32_t>(points_.size()), 0};
    if (values.size() > std::size(call.values)) throw std::length_error("too many values for a drawing call");
    std::copy(values.begin(), values.end(), call.values);
    if (points) {
        points_.insert(points_.end(), points->begin(), points->end());
        call.pointCount = static_cast<std::uint32_t>(points->size());
    }
    calls_.push_back(call);
    // Comes last, since the callback may clear the list, the new call included.
    if (full_ && calls_.size() >= limit_) full_();
}

// Both vectors keep their capacity, so refilling needs no new allocation up to the earlier size.
void DrawingList::Clear() {
    calls_.clear();
    points_.clear();
}

// Drops the points themselves, so no kept polygon or polyline may still refer to them.
void DrawingList::TrimPoints(std::size_t most) {
    if (points_.capacity() <= most) return;
    points_.clear();
    points_.shrink_to_fit();
}

void DrawingList::Swap(DrawingList& other) {
    calls_.swap(other.calls_);
    points_.swap(other.points_);
}

void DrawingList::ReplayOnto(TCanvas& c) const {
    const TRect clip = c.ClipRect;
    std::vector<TPoint> points;
    for (const Call& call : calls_) {
        // Most calls of a band of a picture lie elsewhere.
        const TRect& b = call.bounds;
        // Right and bottom edges are exclusive: a box ending at 10 misses a clip starting at 10.
        if (b.Left >= clip.Right || b.Right <= clip.Left || b.Top >= clip.Bottom || b.Bottom <= clip.Top) continue;
        *c.Pen = call.pen;
        *c.Brush = call.brush;
        const int* v = call.values;
        switch (call.figure) {
        case Figure::Line:
            c.MoveTo(v[0], v[1]);
            c.LineTo(v[2], v[3]);
            break;
        case Figure::RoundRect: c.RoundRect(v[0], v[1], v[2], v[3], v[4], v[5]); break;
        case Figure::Ellipse: c.Ellipse(v[0], v[1], v[2], v[3]); break;
        case Figure::Arc: c.Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
        case Figure::Pie: c.Pie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
        case Figure::Polygon:
        case Figure::Polyline: {
            const auto first = points_.begin() + call.firstPoint;
            points.assign(first, first + call.pointCount);
            if (call.figure == Figure::Polygon) c.Polygon(points);
            else c.Polyline(points);
            break;
        }
        case Figure::FillRect: c.FillRect(TRect(v[0], v[1], v[2], v[3])); break;
        case Figure::FrameRect: c.FrameRect(TRect(v[0], v[1], v[2], v[3])); break;
        case Figure::Pixel: c.Pixels[v[0]][v[1]] = static_cast<TColor>(v[2]); break;
        }
    }
}
