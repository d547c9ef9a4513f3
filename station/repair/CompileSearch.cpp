// The pad, trace and polygon searches of the compile at one probe position.
#include "station/repair/PointCompile.h"
#include "station/view/Geometry.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <span>

namespace PointCompile {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageClear;
using BoardRecords::ImageShapeMask;
using BoardRecords::ShapeRing;
using BoardRecords::ShapeRingAlt;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;

namespace {

bool ValidRecord(const TForm2& board, int index) {
    return board.TopImage && index >= 0 && index < board.TopImageCount;
}

// Calls visit with each entry whose box holds the position, from the last
// entry to the first, until visit returns true; true when it did. With a
// grid only the entries of the position's cell are looked at.
template <class Entry, class BoundsOf, class Visit>
bool VisitHolding(const std::vector<Entry>& entries, const CandidateGrid* grid, BoundsOf boundsOf, float x, float y,
                  Visit visit) {
    // The box test comes first, so the costlier visit runs only for entries that can match.
    auto tryEntry = [&](std::size_t i) { return boundsOf(entries[i]).Holds(x, y) && visit(entries[i]); };
    if (grid) {
        const std::span<const std::int32_t> cell = grid->At(x, y);
        // Walking the cell backwards relies on its entries being in ascending order. It keeps the
        // order of the full walk below, which decides the hit when a search stops at its first
        // match.
        for (auto it = cell.rbegin(); it != cell.rend(); ++it)
            if (tryEntry(static_cast<std::size_t>(*it))) return true;
        return false;
    }
    // The index is tested before it is lowered, so an empty list does not wrap the unsigned
    // counter.
    for (std::size_t i = entries.size(); i-- > 0;)
        if (tryEntry(i)) return true;
    return false;
}

// A record without a net takes the point's; otherwise the point takes the record's.
void ExchangeNets(TForm2::POINT_DATA& point, IMAGE_OBJ_DATA& record) {
    // With point net 5, a record with net 0 becomes 5, while a record with net 7 turns the point
    // into 7. When neither has a net, nothing changes. The record belongs to the board's image, so
    // later points see the new net.
    if (record.Net < 1) {
        if (point.Net > 0) record.Net = point.Net;
    } else {
        point.Net = record.Net;
    }
}

bool InsideOutline(const std::vector<TForm2::FLOAT_XYVAL>& vertices, float x, float y) {
    const std::size_t n = vertices.size();
    // A failed allocation yields a null pointer instead of an exception, and the point then counts
    // as outside.
    std::unique_ptr<double[][2]> work(new (std::nothrow) double[n][2]);
    if (!work) return false;
    for (std::size_t i = 0; i < n; ++i) {
        work[i][0] = vertices[i].X;
        work[i][1] = vertices[i].Y;
    }
    return TForm2::PointInPolygon(work.get(), static_cast<int>(n), x, y);
}

}  // namespace

// Walks the pads under the probe and binds the point to the largest found so far, improving the
// choice as it goes. A ring hit ends the walk at once.
bool SearchPads(TForm2& board, const ImageIndex& index, TForm2::POINT_DATA& point, float px, float py) {
    if (index.flashes.empty()) return false;
    const IMAGE_OBJ_DATA* chosen = nullptr;
    const bool onRing = VisitHolding(
        index.flashes, index.gridded ? &index.flashGrid : nullptr, PadBounds, px, py,
        [&](const TForm2::COMPILE_DATA_INDEX& entry) {
            if (!ValidRecord(board, entry.ElementIndex)) return false;
            IMAGE_OBJ_DATA& pad = board.TopImage[entry.ElementIndex];
            const std::int16_t shape = pad.Shape & ImageShapeMask;
            // Each pad gets its own copy of the probe, so a rotation for one pad does not carry
            // over to the next.
            float x = px;
            float y = py;
            if (shape == ShapeRotatedRectangle) RotatePadRect(pad, x, y);
            const bool ring = pad.Shape == ShapeRing || pad.Shape == ShapeRingAlt;
            // For a ring the larger size is the outer radius and the smaller the hole's. With
            // sizes 20 and 30, a distance of 25 hits and 10 falls into the hole.
            const int larger = std::max(pad.SizeX, pad.SizeY);
            const int sizeX = ring ? larger : pad.SizeX;
            const int sizeY = ring ? larger : pad.SizeY;
            const double dx = double{x} - pad.X;
            const double dy = double{y} - pad.Y;
            // Written as a negated condition so that a NaN coordinate is refused too.
            if (!(std::fabs(dx) < PadTolerance + sizeX && std::fabs(dy) < PadTolerance + sizeY)) return false;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (ring) {
                // On the ring, not in its hole: the point stays where it is.
                if (!(d >= std::min(pad.SizeX, pad.SizeY) && d <= larger)) return false;
                ExchangeNets(point, pad);
                return true;
            }
            // Cuts off the corners that the box test lets through: at dx and dy of 9 on a pad of
            // size 10, d is about 12.7, which is refused unless the tolerance makes up the 2.7.
            if (shape == ShapeRound && d - PadTolerance > pad.SizeX) return false;
            // A pad at least as large in both sizes as the one chosen stays chosen.
            if (chosen && chosen->SizeX >= pad.SizeX && chosen->SizeY >= pad.SizeY) return false;
            // After a 20 by 20 pad, a 10 by 10 one is skipped, but a 30 by 10 one replaces it
            // because it is larger in one size.
            chosen = &pad;
            ExchangeNets(point, pad);
            // The point snaps to the pad's centre. Later pads are still judged from px and py, so
            // this move does not affect the rest of the walk.
            point.X = pad.X;
            point.Y = pad.Y;
            point.PadHalfWidth = pad.SizeX;
            point.PadHalfHeight = pad.SizeY;
            point.Shape = shape;
            if (shape == ShapeRotatedRectangle) point.Rotation = pad.Rotation;
            // Returning false keeps the walk going, since a larger pad may follow; the result is
            // taken from chosen instead.
            return false;
        });
    return onRing || chosen;
}

bool SearchTraces(TForm2& board, const ImageIndex& index, TForm2::POINT_DATA& point, float px, float py,
                  bool firstProbe) {
    if (index.traces.empty()) return false;
    // The first probe tries every tolerance step; the later probes use just the last one.
    const std::span<const double> steps = firstProbe ? std::span(TraceSteps) : std::span(TraceSteps).last(1);
    // Each step goes through the candidate traces before the next begins, so a hit at an earlier
    // step wins over a trace that needs a later one.
    for (const double step : steps) {
        const bool found = VisitHolding(index.traces, index.gridded ? &index.traceGrid : nullptr, TraceBounds, px,
                                        py, [&](const TForm2::COMPILE_DATA_INDEX& entry) {
                                            if (!ValidRecord(board, entry.ElementIndex)) return false;
                                            IMAGE_OBJ_DATA& line = board.TopImage[entry.ElementIndex];
                                            const auto tolerance =
                                                static_cast<float>(step + std::min(line.SizeX, line.SizeY));
                                            if (!PointNearSegment(line.X, line.Y, line.X2, line.Y2, px, py, tolerance))
                                                return false;
                                            // A trace exchanges nets with the point but leaves its
                                            // position and pad sizes alone.
                                            ExchangeNets(point, line);
                                            return true;
                                        });
        if (found) return true;
    }
    return false;
}

bool SearchPolygons(const TForm2& board, const ImageIndex& index, TForm2::POINT_DATA& point, float px, float py) {
    // BuildImageIndex fills the polygon list for object-file boards only.
    if (!board.ObjBoard || index.polygons.empty()) return false;
    PolygonOutline outline;
    return VisitHolding(index.polygons, index.gridded ? &index.polygonGrid : nullptr, PolygonBounds, px, py,
                        [&](const TForm2::POLYGON_DATA_INDEX& entry) {
                            int first = entry.FirstIndex;
                            int last = entry.LastIndex;
                            if (!ValidRecord(board, first) || !ValidRecord(board, last)) return false;
                            // ReadPolygon reads forward, so it must start at the lower index.
                            if (first > last) std::swap(first, last);
                            // The index keeps just the ends and the box; the vertices are read
                            // again from the image into one reused outline.
                            ReadPolygon(board, first, outline);
                            if (outline.polarity == ImageClear || outline.vertices.size() <= 2) return false;
                            // The point itself, not the probe, must lie inside.
                            if (!InsideOutline(outline.vertices, point.X, point.Y)) return false;
                            // The net passes from polygon to point, not back as in ExchangeNets. A
                            // polygon without a net still counts as found, so the point is not
                            // reported as unusual.
                            if (outline.net > 0) point.Net = outline.net;
                            return true;
                        });
}

}  // namespace PointCompile
