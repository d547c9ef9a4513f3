/*
 * Walks the image records from a start index downwards and returns the first element the gesture
 * hits, with the index to go on from. Each kind of record has its own test, split into a dragged
 * region and a click; flashes and lines must also have their centre or an end in the view. The
 * caller stores the returned next in the search before asking again. A hover treats outlines
 * differently: they are held as candidates until the walk is over.
 */
#include "station/view/GerberSearch.h"

#include "station/document/Form2.h"
#include "station/view/Geometry.h"

#include <algorithm>
#include <cmath>

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::ImageShapeMask;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRoundedRectangle;

namespace {

bool Inside(float x, float y, float minX, float minY, float maxX, float maxY) {
    return minX <= x && x <= maxX && minY <= y && y <= maxY;
}

bool Visible(const GerberSearch& s, float x, float y) {
    return Inside(x, y, s.visibleMinX, s.visibleMinY, s.visibleMaxX, s.visibleMaxY);
}

bool InQueryBox(const GerberSearch& s, float x, float y) { return Inside(x, y, s.minX, s.minY, s.maxX, s.maxY); }

bool FlashHit(const GerberSearch& s, const IMAGE_OBJ_DATA& r) {
    if (!Visible(s, r.X, r.Y)) return false;
    if (s.region) return InQueryBox(s, r.X, r.Y);
    float qx = s.minX, qy = s.maxY;
    // A rotated rectangle is tested in its own frame.
    if ((r.Shape & ImageShapeMask) == ShapeRotatedRectangle) RotatePadRect(r, qx, qy);
    // SizeX and SizeY serve as half extents, and a point exactly on the edge is no hit.
    return std::fabs(qx - r.X) < r.SizeX && std::fabs(qy - r.Y) < r.SizeY;
}

bool LineHit(const GerberSearch& s, const IMAGE_OBJ_DATA& r) {
    if (!Visible(s, r.X, r.Y) && !Visible(s, r.X2, r.Y2)) return false;
    // A line passing right through the region has no end in it but must cut one of the two
    // diagonals, so the four sides need no tests.
    if (s.region)
        return InQueryBox(s, r.X, r.Y) || InQueryBox(s, r.X2, r.Y2) ||
               SegmentsCross(r.X, r.Y, r.X2, r.Y2, s.minX, s.minY, s.maxX, s.maxY) ||
               SegmentsCross(r.X, r.Y, r.X2, r.Y2, s.minX, s.maxY, s.maxX, s.minY);
    // The narrower size plus 4: sizes 6 and 10 give 10, and the quick box test below then uses 11.
    const float tolerance = static_cast<float>(std::min(r.SizeX, r.SizeY) + 4);
    // Well beyond the line's box widened by the tolerance the full test says
    // no as well; most lines of a board end here.
    const double margin = tolerance + 1.0;
    const double qx = s.minX, qy = s.minY;
    if (qx < std::min(r.X, r.X2) - margin || qx > std::max(r.X, r.X2) + margin ||
        qy < std::min(r.Y, r.Y2) - margin || qy > std::max(r.Y, r.Y2) + margin)
        return false;
    return PointNearSegment(r.X, r.Y, r.X2, r.Y2, s.minX, s.minY, tolerance);
}

enum class OutlineHit { None, Found, Candidate };

OutlineHit OutlineTest(const GerberSearch& s, const PolygonOutline& o, bool hover) {
    if (o.Count() < 2) return OutlineHit::None;
    // A region takes an outline only when it holds the whole of its box; a click needs the middle
    // of the gesture inside the polygon.
    if (s.region)
        return s.minX <= o.MinX() && o.MaxX() <= s.maxX && s.minY <= o.MinY() && o.MaxY() <= s.maxY
                   ? OutlineHit::Found
                   : OutlineHit::None;
    const double cx = (static_cast<double>(s.minX) + s.maxX) / 2;
    const double cy = (static_cast<double>(s.minY) + s.maxY) / 2;
    if (cx < o.MinX() || cx > o.MaxX() || cy < o.MinY() || cy > o.MaxY()) return OutlineHit::None;
    if (!TForm2::PointInPolygon(o.Vertices(), o.Count(), cx, cy)) return OutlineHit::None;
    return hover ? OutlineHit::Candidate : OutlineHit::Found;
}

}  // namespace

GerberFound FindGerberElement(const IMAGE_OBJ_DATA* records, int count, const GerberSearch& search,
                              const GerberSearchOptions& options, PolygonOutline& outline) {
    GerberFound candidate;
    double candidateArea = 0;
    if (!records) return candidate;
    // A start index past the end is pulled back; a start of -1 or a count of 0 skips the loop and
    // gives an empty answer.
    int i = std::min(search.next, count - 1);
    while (i >= 0) {
        const IMAGE_OBJ_DATA& r = records[i];
        if (options.objectFile && (r.Shape & ImageShapeMask) == ShapeRoundedRectangle) {
            --i;
            continue;
        }
        switch (r.Kind) {
        case ImageKindFlash:
            if (FlashHit(search, r)) return {i, i - 1};
            break;
        case ImageKindLine:
            if (options.lines && LineHit(search, r)) return {i, i - 1};
            break;
        case ImageKindPolygonStart:
        case ImageKindPolygonEnd: {
            // The walk goes on below the outline's other marker.
            const int last = outline.Collect(records, i);
            switch (OutlineTest(search, outline, options.hover)) {
            case OutlineHit::Found: return {i, last - 1};
            case OutlineHit::Candidate: {
                // The area is that of the bounding box, so 40 x 10 beats 30 x 20. On a tie the one
                // met first stays.
                const double area = (outline.MaxX() - outline.MinX()) * (outline.MaxY() - outline.MinY());
                if (!candidate.Found() || area < candidateArea) {
                    candidate = {i, last - 1};
                    candidateArea = area;
                }
                break;
            }
            case OutlineHit::None: break;
            }
            // Jumps over the whole outline: with markers at 20 and 12 the walk goes on at 11, so
            // the second marker does not bring the same outline up again.
            i = last - 1;
            continue;
        }
        default: break;
        }
        --i;
    }
    // Flashes and lines that are hit have returned at once, so a candidate gets here only when the
    // walk met none.
    return candidate;
}
