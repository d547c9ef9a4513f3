/*
 * Looks up what lies under a click, first in the image and then in the two point sets, and copies
 * the useful fields into the new point's record. Pads are searched completely before traces, so a
 * pad wins over a trace that comes later in the array. The point search compares sides with the
 * record, so the caller has to set its Side first.
 */
#include "station/view/AddPointSearch.h"

#include "station/view/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageShapeMask;
using BoardRecords::POINT_DATA;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;

// Half sizes of a point put on a trace.
constexpr int kTraceHalfMin = 2;
constexpr int kTraceHalfMax = 10;

// Drops the bits outside the mask, so shapes compare equal whatever else the field carries.
int ShapeOf(std::int16_t shape) { return shape & ImageShapeMask; }

// Negative polarity marks a clear record, and a net of 0 or below counts as no net.
bool Skipped(const IMAGE_OBJ_DATA& r, std::int16_t kind, bool withNetOnly) {
    return r.Polarity < 0 || r.Kind != kind || (withNetOnly && r.Net <= 0);
}

bool PadHit(const IMAGE_OBJ_DATA& r, float x, float y) {
    // Turns the local copy of the click point, so that the upright box test below also fits a
    // rotated pad.
    if (ShapeOf(r.Shape) == ShapeRotatedRectangle) RotatePadRect(r, x, y);
    if (!(std::abs(x - r.X) < r.SizeX && std::abs(y - r.Y) < r.SizeY)) return false;
    // The sizes act as half sizes. On a round pad of 10, a click 9 off in both X and Y passes the
    // box test but is 12.7 from the centre, so it misses.
    return ShapeOf(r.Shape) != ShapeRound || PointDistance(r.X, r.Y, x, y) <= r.SizeX;
}

}  // namespace

bool FindCopperAt(const IMAGE_OBJ_DATA* records, int count, float x, float y, bool withNetOnly, POINT_DATA& record) {
    if (!records) return false;
    for (int i = count - 1; i >= 0; --i) {
        const IMAGE_OBJ_DATA& r = records[i];
        if (Skipped(r, ImageKindFlash, withNetOnly) || !PadHit(r, x, y)) continue;
        record.Net = r.Net;
        record.X = r.X;
        record.Y = r.Y;
        record.PadHalfWidth = r.SizeX;
        record.PadHalfHeight = r.SizeY;
        record.Shape = static_cast<std::int16_t>(ShapeOf(r.Shape));
        // For other shapes the record keeps the rotation it came with.
        if (record.Shape == ShapeRotatedRectangle) record.Rotation = r.Rotation;
        return true;
    }
    for (int i = count - 1; i >= 0; --i) {
        const IMAGE_OBJ_DATA& r = records[i];
        if (Skipped(r, ImageKindLine, withNetOnly)) continue;
        const float w = std::min(r.SizeX, r.SizeY);
        if (!PointNearSegment(r.X, r.Y, r.X2, r.Y2, x, y, w)) continue;
        record.Net = r.Net;
        // The fraction is cut off before clamping: a width of 1.5 gives 2, 6.8 gives 6 and 40
        // gives 10.
        const auto half = static_cast<std::int16_t>(std::clamp(static_cast<int>(w), kTraceHalfMin, kTraceHalfMax));
        record.PadHalfWidth = record.PadHalfHeight = half;
        return true;
    }
    return false;
}

bool PointCovers(const POINT_DATA& p, float x, float y) {
    const float dx = std::abs(x - p.X), dy = std::abs(y - p.Y);
    if (!(dx <= p.PadHalfWidth && dy <= p.PadHalfHeight)) return false;
    // Testing the half sizes both ways round holds both offsets to the smaller one: a round pad of
    // 10 by 4 is hit up to 4 away in X and in Y.
    return ShapeOf(p.Shape) != ShapeRound || (dx <= p.PadHalfHeight && dy <= p.PadHalfWidth);
}

ExistingPoints FindExistingPoints(const TForm2* form, float x, float y, POINT_DATA& record) {
    ExistingPoints found;
    for (int i = 0; form->ApsPoints && i < form->ApsCount; ++i) {
        const POINT_DATA& p = form->ApsPoints[i];
        if (p.Side != record.Side || !PointCovers(p, x, y)) continue;
        // Copied before the state is checked, so a deleted point lends its channel too. The scan
        // goes on after it, and a later covering point replaces that value.
        record.Chnb = p.Chnb;
        if (p.State != PointStateDeleted) {
            found.aps = true;
            break;
        }
    }
    for (int i = 0; form->PartsPoints && i < form->PartsCount; ++i) {
        const POINT_DATA& p = form->PartsPoints[i];
        if (p.Side != record.Side || !PointCovers(p, x, y)) continue;
        std::memcpy(record.PartsId, p.PartsId, sizeof record.PartsId);
        std::memcpy(record.Contents, p.Contents, sizeof record.Contents);
        // A live APS point's channel stands, but one lent by a deleted APS point gives way to the
        // part pin's.
        if (!found.aps) record.Chnb = p.Chnb;
        if (p.State != PointStateDeleted) {
            found.parts = true;
            break;
        }
    }
    return found;
}
