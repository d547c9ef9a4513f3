/*
 * Writes one layer back as a run of moved, turned or mirrored copies of its records.
 * WriteLayerCopies goes through the source once per pass, keeps each polygon together as a group,
 * and has a CopyPass work out the new place of each record before the collected result is saved.
 * The LayerCopyRun carries a record count from layer 0 to the last layer, so layer 0 must be
 * handled first and with the same run object.
 */
#include "station/document/LayerCopies.h"

#include "records/LayerFileIO.h"
#include "station/document/Form2.h"
#include "station/document/ViewSeam.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;

constexpr int kDegreesQuarter = 90;
constexpr int kDegreesThreeQuarters = 270;

struct Area {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool Holds(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    // A flash is judged by its one point; other records need both ends in the box, edges included.
    // A line from inside to outside is therefore not held.
    bool Holds(const IMAGE_OBJ_DATA& r) const {
        if (r.Kind == BoardRecords::ImageKindFlash) return Holds(r.X, r.Y);
        return Holds(r.X, r.Y) && Holds(r.X2, r.Y2);
    }
};

bool IsShapeZero(const IMAGE_OBJ_DATA& r) {
    return (r.Shape & BoardRecords::ImageShapeMask) == BoardRecords::ShapeDeleted;
}

// The record range [i, end) judged as one: a polygon from its start record
// to its end marker, or a single record.
int GroupEnd(const IMAGE_OBJ_DATA* records, int count, int i) {
    if (records[i].Kind != BoardRecords::ImageKindPolygonStart) return i + 1;
    // The end marker belongs to the group: a polygon starting at 3 with its marker at 7 gives 8.
    // With no marker the group runs to count, and the min keeps the result from passing it.
    int end = i + 1;
    while (end < count && records[end].Kind != BoardRecords::ImageKindPolygonEnd) ++end;
    return std::min(end + 1, count);
}

class CopyPass {
public:
    CopyPass(const LayerCopyRequest& request, int pass, float centreX, float centreY)
        : request_(request), pass_(pass), centreX_(centreX), centreY_(centreY) {}

    IMAGE_OBJ_DATA Moved(IMAGE_OBJ_DATA r) const {
        // A shift moves by one plain pitch, whatever the pass, and leaves net, rotation and
        // mirroring alone.
        if (request_.flags & LayerCopyShift) {
            Offset(r, request_.pitchX, request_.pitchY);
            return r;
        }
        Offset(r, static_cast<float>(pass_) * request_.pitchX, static_cast<float>(pass_) * request_.pitchY);
        // Typed steps and quantities can pass the net's range: the net stops at
        // the end of its range rather than wrapping into another net.
        if (r.Net > 0)
            r.Net = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                std::int64_t{r.Net} + std::int64_t{pass_} * request_.netStep,
                std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        // Turning comes before mirroring; the reverse order would give a different result for
        // quarter turns.
        if (request_.flags & LayerCopyRotate) Rotate(r);
        if (request_.flags & LayerCopyMirror) {
            // Reflects across the vertical line through the centre, leaving Y as it is: with the
            // centre at 50, an X of 30 becomes 70.
            r.X = 2 * centreX_ - r.X;
            r.X2 = 2 * centreX_ - r.X2;
            if (r.Rotation != 0) r.Rotation = static_cast<std::int16_t>(-r.Rotation);
        }
        return r;
    }

private:
    static void Offset(IMAGE_OBJ_DATA& r, float dx, float dy) {
        r.X += dx;
        r.X2 += dx;
        r.Y += dy;
        r.Y2 += dy;
    }
    void Rotate(IMAGE_OBJ_DATA& r) const {
        // Any angle other than 90 or 270 is treated as half a turn. Only the quarter turns swap
        // width and height.
        int s = 0, c = -1;   // half a turn
        bool exchange = false;
        if (request_.degrees == kDegreesQuarter) {
            s = -1, c = 0, exchange = true;
        } else if (request_.degrees == kDegreesThreeQuarters) {
            s = 1, c = 0, exchange = true;
        }
        TForm2::RotatePoint(r.X, r.Y, s, c, centreX_, centreY_);
        TForm2::RotatePoint(r.X2, r.Y2, s, c, centreX_, centreY_);
        if (exchange) std::swap(r.SizeX, r.SizeY);
    }

    // Held by reference, so a CopyPass must not outlive its request.
    const LayerCopyRequest& request_;
    int pass_;
    float centreX_, centreY_;
};

}  // namespace

// Returns 0 with no top image, -1 for an index out of range, and otherwise the result of
// SaveLayerRecords.
int WriteLayerCopies(TForm2& form, LayerCopyRun& run, const LayerCopyRequest& request) {
    if (!form.TopImage) return 0;
    if (request.index < 0 || request.index >= TForm2::MaxLayers) return -1;
    Area area;
    if (request.areaMode) GestureBox(&form, area.minX, area.minY, area.maxX, area.maxY);

    const bool copy = request.flags & LayerCopyCopy;
    const bool shift = request.flags & LayerCopyShift;
    const bool mirror = request.flags & LayerCopyMirror;
    const bool outerLayer = request.index == 0 || request.index == form.LayerCount - 1;
    const IMAGE_OBJ_DATA* source = form.TopImage;
    int count = std::clamp(request.count, 0, form.TopImageCount);
    if (request.index == 0) run.firstLayerKept = count;

    std::vector<IMAGE_OBJ_DATA> out;
    for (int pass = 0; pass < request.copies; ++pass) {
        // With the copy flag, pass 0 writes the source unmoved, so 3 copies mean the original and
        // two moved ones.
        const bool keepsSource = pass == 0 && copy;
        // Each copy turns and mirrors about the centre moved with it.
        const float centreX = request.centreX + static_cast<float>(pass) * request.pitchX;
        const float centreY = request.centreY + static_cast<float>(pass) * request.pitchY;
        if (!shift && !keepsSource) {
            // A copy turned over shows the other outer layer in this one's place.
            if (mirror && form.BottomImage && outerLayer) {
                // The switch lasts for the remaining passes, as source and count are not set back.
                source = form.BottomImage;
                count = request.index == 0 ? form.BottomImageCount
                                           : std::clamp(run.firstLayerKept, 0, form.BottomImageCount);
            }
        }
        const CopyPass moved(request, pass, centreX, centreY);
        for (int i = 0; i < count;) {
            const int end = GroupEnd(source, count, i);
            bool inside = true;
            // One record outside the box puts its whole group outside, so a polygon is never torn
            // apart.
            if (request.areaMode && !keepsSource)
                for (int k = i; k < end && inside; ++k) inside = area.Holds(source[k]);
            for (; i < end; ++i) {
                const IMAGE_OBJ_DATA& r = source[i];
                if (!shift && IsShapeZero(r)) {
                    // Counted in pass 0 only, so that further copies do not lower it again.
                    if (pass == 0 && request.index == 0) --run.firstLayerKept;
                    continue;
                }
                if (keepsSource) out.push_back(r);
                else if (!inside) {
                    // With the copy flag, pass 0 has already written these records, and adding
                    // them again would double them.
                    if (!copy) out.push_back(r);
                } else {
                    out.push_back(moved.Moved(r));
                }
            }
        }
    }

    const LayerFiles::LayerWriteChoices keep{.keepShapeZero = true};
    return form.SaveLayerRecords(request.index, out.data(), static_cast<int>(out.size()), keep);
}
