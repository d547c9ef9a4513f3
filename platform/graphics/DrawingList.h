#pragma once
// Canvas calls kept to be made later: a canvas whose target is a list adds
// each figure here with the pen and brush of the call and the box of the
// pixels it may touch, and a replay makes the same calls on another canvas,
// passing over those that lie wholly outside it. CanvasBands replays one
// list on every band of a picture at once.
#include "platform/graphics/Brush.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Pen.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class TCanvas;

class DrawingList {
public:
    enum class Figure : std::uint8_t { Line, RoundRect, Ellipse, Arc, Pie, Polygon, Polyline, FillRect, FrameRect, Pixel };

    // full, when given, is called once the list holds `limit` calls (it
    // replays and clears the list), so that a long drawing stays small.
    explicit DrawingList(std::size_t limit = 0, std::function<void()> full = {});

    // values are the call's arguments (at most 8); points its point list.
    void Add(Figure figure, const TPen& pen, const TBrush& brush, const TRect& bounds, std::initializer_list<int> values,
             const std::vector<TPoint>* points = nullptr);
    bool Empty() const { return calls_.empty(); }
    // What to call once the list holds its limit of calls from now on.
    void OnFull(std::function<void()> full) { full_ = std::move(full); }
    void Clear();
    // Gives back the room of the point list when it is beyond `most` points.
    void TrimPoints(std::size_t most);
    // Trades the kept calls with another list; the limits stay.
    void Swap(DrawingList& other);

    // Makes every call again on canvas, in order.
    void ReplayOnto(TCanvas& canvas) const;

private:
    struct Call {
        Figure figure;
        TPen pen;
        TBrush brush;
        TRect bounds;
        int values[8];
        std::uint32_t firstPoint, pointCount;
    };
    std::vector<Call> calls_;
    std::vector<TPoint> points_;
    std::size_t limit_;
    std::function<void()> full_;
};
