/*
 * Finds the net at a click by testing image records against one Query, built from the gesture box,
 * the visible window and the render options. FindShowNet walks the viewed side's image first and
 * falls back on NetOfGerberElement, which builds its own query and goes through the further
 * layers. Pads and traces are tested by ElementHit in both searches; filled outlines are weighed
 * by OutlineChoice in the viewed layer alone. The caller's net is written only on a hit.
 */
#include "station/view/ShowNetSearch.h"

#include "records/LayerFileIO.h"
#include "station/common/RenderOptions.h"
#include "station/document/Form2.h"
#include "station/view/Geometry.h"
#include "station/view/PolygonOutline.h"
#include "station/view/ViewTransform.h"
#include "station/view/ZoomSteps.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::ImageShapeMask;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRoundedRectangle;

// Added to a trace's smaller aperture size: a click that close hits it.
constexpr int kLineTolerance = 4;

struct Query {
    float x = 0;           // pads and traces: the gesture's min corner
    float y = 0;
    double centreX = 0;    // outlines: the gesture's centre
    double centreY = 0;
    float viewMinX = 0;    // the visible window
    float viewMinY = 0;
    float viewMaxX = 0;
    float viewMaxY = 0;
    bool lines = false;    // Show Gerber Image and Line Switch both checked
};

// Empty for a region, which callers take as nothing found. A gesture box from 10 to 14 gives x 10
// and centreX 12.
std::optional<Query> ClickQuery(const TForm2& form, const RenderOptions& options) {
    float minX, minY, maxX, maxY;
    GestureBox(&form, minX, minY, maxX, maxY);
    // Show Net leaves a region alone.
    if (maxX - minX >= kRegionSize && maxY - minY >= kRegionSize) return std::nullopt;
    Query q;
    q.x = minX;
    q.y = minY;
    q.centreX = (double{minX} + maxX) / 2;
    q.centreY = (double{minY} + maxY) / 2;
    q.viewMinX = form.ViewWindow[ViewMinX];
    q.viewMinY = form.ViewWindow[ViewMinY];
    q.viewMaxX = form.ViewWindow[ViewMaxX];
    q.viewMaxY = form.ViewWindow[ViewMaxY];
    q.lines = options.showImage && options.lines;
    return q;
}

int ShapeOf(const IMAGE_OBJ_DATA& r) { return r.Shape & ImageShapeMask; }

// Strictly inside the pad's box, in the pad's own frame when it is turned.
bool FlashHit(const IMAGE_OBJ_DATA& r, const Query& q) {
    // The pad's centre alone decides: a pad that reaches into the window from a centre outside it
    // cannot be hit.
    if (r.X < q.viewMinX || r.X > q.viewMaxX || r.Y < q.viewMinY || r.Y > q.viewMaxY) return false;
    // Working copies, because a turned pad changes the point and the query must stay as it was for
    // the next record.
    float x = q.x;
    float y = q.y;
    if (ShapeOf(r) == ShapeRotatedRectangle) RotatePadRect(r, x, y);
    // The sizes act as half-widths: with X 100 and SizeX 10 a click at 109 hits and one at 110
    // does not.
    return std::fabs(double{x} - r.X) < r.SizeX && std::fabs(double{y} - r.Y) < r.SizeY;
}

bool LineHit(const IMAGE_OBJ_DATA& r, const Query& q) {
    if (!q.lines) return false;
    // Rejected only when both ends lie beyond the same edge, so a trace that crosses the window
    // with both ends outside is still tested.
    if ((r.X < q.viewMinX && r.X2 < q.viewMinX) || (r.Y < q.viewMinY && r.Y2 < q.viewMinY) ||
        (r.X > q.viewMaxX && r.X2 > q.viewMaxX) || (r.Y > q.viewMaxY && r.Y2 > q.viewMaxY))
        return false;
    // Sizes of 10 and 30 give a tolerance of 14.
    const auto tolerance = static_cast<float>(std::min(r.SizeX, r.SizeY) + kLineTolerance);
    return PointNearSegment(r.X, r.Y, r.X2, r.Y2, q.x, q.y, tolerance);
}

// Outline markers give false here, so a search that relies on this function alone finds no filled
// outlines.
bool ElementHit(const IMAGE_OBJ_DATA& r, const Query& q) {
    if (r.Kind == ImageKindFlash) return FlashHit(r, q);
    if (r.Kind == ImageKindLine) return LineHit(r, q);
    return false;
}

bool IsOutlineMarker(const IMAGE_OBJ_DATA& r) {
    return r.Kind == ImageKindPolygonStart || r.Kind == ImageKindPolygonEnd;
}

// The outlines under the click's centre: the one with the smallest box wins,
// the first met of equal boxes stays.
class OutlineChoice {
public:
    // Keeps a reference, so the query must outlive this object.
    explicit OutlineChoice(const Query& q) : q_(q) {}

    // Takes the outline whose marker is at `marker`; returns the lowest
    // record it took.
    int Consider(const IMAGE_OBJ_DATA* records, int marker) {
        // The lowest record is returned whether or not the outline holds the click, so the walk
        // skips the outline's records in both cases.
        const int last = outline_.Collect(records, marker);
        if (!Holds()) return last;
        // The area of the bounding box, not of the polygon. Under one click, an outline with a box
        // of 400 gives way to one with a box of 100.
        const double area = (outline_.MaxX() - outline_.MinX()) * (outline_.MaxY() - outline_.MinY());
        if (!found_ || area < area_) {
            found_ = true;
            area_ = area;
            net_ = records[marker].Net;
        }
        return last;
    }

    bool Found(int& net) const {
        if (found_) net = net_;
        return found_;
    }

private:
    bool Holds() const {
        const PolygonOutline& o = outline_;
        // The inclusive box test rules out outlines that are clearly elsewhere before the polygon
        // test runs.
        if (o.Count() < 2 || q_.centreX < o.MinX() || q_.centreX > o.MaxX() || q_.centreY < o.MinY() ||
            q_.centreY > o.MaxY())
            return false;
        return TForm2::PointInPolygon(o.Vertices(), o.Count(), q_.centreX, q_.centreY);
    }

    const Query& q_;
    PolygonOutline outline_;
    bool found_ = false;
    double area_ = 0;
    int net_ = 0;
};

// A pad or trace ends the walk at once, even when an outline was already found; the best outline
// gives the net only after all records have been passed.
bool SearchViewedLayer(const TForm2& form, const Query& q, int& net) {
    const IMAGE_OBJ_DATA* records = form.TopImage;
    OutlineChoice outlines(q);
    for (int i = form.TopImageCount - 1; i >= 0; --i) {
        const IMAGE_OBJ_DATA& r = records[i];
        // Skipped before the marker test, so an outline marker without a net or with negative
        // polarity starts no collection.
        if (r.Net < 1 || r.Polarity < 0) continue;
        // An object-file import covers each outline with flashes of its box.
        if (form.ObjBoard && ShapeOf(r) == ShapeRoundedRectangle) continue;
        if (IsOutlineMarker(r)) {
            // The loop's own decrement then moves on: when the outline's lowest record is 40, the
            // next one tested is 39.
            i = outlines.Consider(records, i);
        } else if (ElementHit(r, q)) {
            net = r.Net;
            return true;
        }
    }
    return outlines.Found(net);
}

// Walks forward, so the first record that is hit gives the net.
bool SearchRecords(const IMAGE_OBJ_DATA* records, int count, const Query& q, int& net) {
    for (int i = 0; i < count; ++i) {
        if (records[i].Net > 0 && ElementHit(records[i], q)) {
            net = records[i].Net;
            return true;
        }
    }
    return false;
}

// A short read ends the layer where its records end.
bool SearchLayerFile(TForm2& form, int layer, const Query& q, int& net) {
    Platform::File& file = form.LayerFile[layer];
    if (!file.IsOpen()) return false;
    LayerFiles::RecordStream stream = LayerFiles::RecordStream::OfHeader(file, form.LayerTable[layer]);
    while (const IMAGE_OBJ_DATA* r = stream.Next()) {
        if (r->Net > 0 && ElementHit(*r, q)) {
            net = r->Net;
            return true;
        }
    }
    return false;
}

// With 6 layers and an action layer of 3, side 1 or above reads files 2 and 1, and the other side
// reads files 3 and 4. The far outer image takes part only when the action layer reaches all 6.
bool SearchFurtherLayers(TForm2& form, const Query& q, int actionLayers, int& net) {
    const int count = std::min(form.LayerCount, TForm2::MaxLayers);
    // The inner max keeps the upper bound at 1 or more, since std::clamp needs bounds in order
    // even with no layers.
    const int n = std::clamp(actionLayers, 1, std::max(count, 1));
    bool found = false;
    if (n == count && form.BottomImage) found = SearchRecords(form.BottomImage, form.BottomImageCount, q, net);
    // Layers nearer the viewed side come later, so their hit is the one kept.
    if (form.Side >= 1) {
        // The search stands left of the || so that it runs for each layer even after a hit;
        // swapped round, the first hit would stop the nearer layers from replacing net.
        for (int layer = std::min(n - 1, count - 2); layer >= 1; --layer)
            found = SearchLayerFile(form, layer, q, net) || found;
    } else {
        for (int layer = std::max(count - n, 1); layer <= count - 2; ++layer)
            found = SearchLayerFile(form, layer, q, net) || found;
    }
    return found;
}

}  // namespace

// Without the viewed side's image the answer is false at once, and the further layers are not
// tried either.
bool FindShowNet(TForm2& form, int& net) {
    if (!form.TopImage) return false;
    const RenderOptions options = ReadRenderOptions();
    const std::optional<Query> q = ClickQuery(form, options);
    if (!q) return false;
    if (SearchViewedLayer(form, *q, net)) return true;
    return options.actionLayers > 1 && NetOfGerberElement(&form, net);
}

// Reads the options and gesture itself, so it can also be called without FindShowNet. A region
// leaves q empty, and the && then keeps it from being dereferenced.
bool NetOfGerberElement(TForm2* form, int& net) {
    const RenderOptions options = ReadRenderOptions();
    const std::optional<Query> q = ClickQuery(*form, options);
    return q && SearchFurtherLayers(*form, *q, options.actionLayers, net);
}
