// The flash, trace and polygon index lists that a compile run builds over
// the first layer's image, and the reading of one polygon's outline.
#include "station/repair/PointCompile.h"

#include <algorithm>

namespace PointCompile {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageClear;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::ImageKindPolygonVertex;
using BoardRecords::ShapeRoundedRectangle;

namespace {

// On an object-file board every polygon comes with two flashes of this shape
// over its box; the compile tests the outline instead.
constexpr std::int16_t PolygonBoxShape = ShapeRoundedRectangle;

// Either boundary kind opens an outline and also ends the one being read, so the callers need not
// tell a start from an end.
bool OpensPolygon(std::int16_t kind) { return kind == ImageKindPolygonStart || kind == ImageKindPolygonEnd; }

}  // namespace

// The caller must pass a valid index of an opening record. That record supplies the first vertex,
// the polarity and the net; later records add vertices only.
void ReadPolygon(const TForm2& board, int first, PolygonOutline& outline) {
    const IMAGE_OBJ_DATA* image = board.TopImage;
    const IMAGE_OBJ_DATA& opening = image[first];
    outline.vertices.clear();
    outline.vertices.push_back({opening.X, opening.Y});
    outline.polarity = opening.Polarity;
    outline.net = opening.Net;
    outline.last = first;
    for (int i = first + 1; i < board.TopImageCount; ++i) {
        const IMAGE_OBJ_DATA& r = image[i];
        // Flashes and lines lying between the vertices are passed over without ending the outline.
        if (r.Kind != ImageKindPolygonVertex && !OpensPolygon(r.Kind)) continue;
        outline.vertices.push_back({r.X, r.Y});
        outline.last = i;
        if (OpensPolygon(r.Kind)) {
            // An outline opened at 10 and closed at 14 has last 14 and resume 15, so the closing
            // record is not taken for the next opening.
            outline.resume = i + 1;
            return;
        }
    }
    // An outline that is not closed keeps the vertices read so far and uses up the rest of the
    // image.
    outline.resume = board.TopImageCount;
}

void BuildImageIndex(TForm2& board, bool searchInterior, Scan scan, ImageIndex& index) {
    index = {};
    const IMAGE_OBJ_DATA* image = board.TopImage;
    // A missing image or a negative count becomes 0, which leaves the lists empty.
    const int count = image ? std::max(board.TopImageCount, 0) : 0;
    auto leftOut = [&](const IMAGE_OBJ_DATA& r) {
        // Applies to flashes and traces. The polygon loop checks polarity itself and does not look
        // at the net, so a polygon without a net is indexed even with searchInterior set.
        return (board.ObjBoard && r.Shape == PolygonBoxShape) || (searchInterior && r.Net <= 0) ||
               r.Polarity == ImageClear;
    };
    TForm2::COMPILE_DATA_INDEX& entry = board.CompileIndexEntry;
    for (int i = 0; i < count; ++i) {
        const IMAGE_OBJ_DATA& r = image[i];
        if (r.Kind != ImageKindFlash || leftOut(r)) continue;
        const int d = std::max(r.SizeX, r.SizeY);
        // Sizes reach from the centre outward: a pad at (100, 200) with sizes 10 and 20 gets the
        // box (80, 180) to (120, 220).
        entry = {i, r.X - d, r.Y - d, r.X + d, r.Y + d};
        index.flashes.push_back(entry);
    }
    for (int i = 0; i < count; ++i) {
        const IMAGE_OBJ_DATA& r = image[i];
        if (r.Kind != ImageKindLine || leftOut(r)) continue;
        // The smaller size is the one SearchTraces measures with, and the margin widens the box
        // beyond it. The ends may run in either direction, hence the min and max below.
        const float w = std::min(r.SizeX, r.SizeY) + TraceMargin;
        entry = {i, std::min(r.X, r.X2) - w, std::min(r.Y, r.Y2) - w, std::max(r.X, r.X2) + w,
                 std::max(r.Y, r.Y2) + w};
        index.traces.push_back(entry);
    }
    if (board.ObjBoard) {
        PolygonOutline outline;
        TForm2::POLYGON_DATA_INDEX& polygon = board.PolygonIndexEntry;
        for (int i = 0; i < count;) {
            if (!OpensPolygon(image[i].Kind)) {
                ++i;
                continue;
            }
            ReadPolygon(board, i, outline);
            // Fewer than three vertices enclose no area; SearchPolygons refuses them as well.
            if (outline.polarity != ImageClear && outline.vertices.size() >= 3) {
                polygon = {i, outline.last, outline.vertices[0].X, outline.vertices[0].Y, outline.vertices[0].X,
                           outline.vertices[0].Y};
                for (const TForm2::FLOAT_XYVAL& v : outline.vertices) {
                    if (v.X < polygon.MinX) polygon.MinX = v.X;
                    if (v.Y < polygon.MinY) polygon.MinY = v.Y;
                    if (v.X > polygon.MaxX) polygon.MaxX = v.X;
                    if (v.Y > polygon.MaxY) polygon.MaxY = v.Y;
                }
                index.polygons.push_back(polygon);
            }
            // Resume lies beyond i, so the loop advances even after an outline that was not
            // indexed.
            i = outline.resume;
        }
    }
    // Without the grids, gridded stays false and the searches walk the full lists.
    if (scan != Scan::Indexed) return;
    index.gridded = true;
    auto build = [](CandidateGrid& grid, const auto& entries, auto boundsOf) {
        // The grids store positions in the lists, so the lists must be complete before this and
        // keep their order afterwards.
        grid.Build(static_cast<int>(entries.size()), [&](int i) { return boundsOf(entries[i]); });
    };
    build(index.flashGrid, index.flashes, PadBounds);
    build(index.traceGrid, index.traces, TraceBounds);
    build(index.polygonGrid, index.polygons, PolygonBounds);
}

}  // namespace PointCompile
