/*
 * Changes the fixture coordinates of point records in place and marks their set as changed.
 * TransformFixture passes the APS points of both sides to TransformPoints, which picks the records
 * by side and uses RotatePoint for turns. RotatePoint itself works on any coordinate pair and is
 * shared with the board transforms.
 */
#include "station/document/FixtureTransforms.h"

#include "station/document/BoardTransforms.h"

namespace {
// The fixture commands turn and mirror about the middle of the fixture grid.
constexpr float kFixtureCentre = 500;
}  // namespace

void TForm2::RotatePoint(float& x, float& y, int s, int c, float centreX, float centreY) {
    // Both offsets are taken before x is overwritten, since y needs the old x. With s = -1, c = 0
    // and centre (500, 500), the point (600, 500) goes to (500, 400).
    const float dx = x - centreX;
    const float dy = y - centreY;
    x = centreX + static_cast<float>(c) * dx - static_cast<float>(s) * dy;
    y = centreY + static_cast<float>(s) * dx + static_cast<float>(c) * dy;
}

void TransformPoints(TForm2* form, int count, TForm2::POINT_DATA* records, PointSets which, int type, int sideSelector,
                     float x, float y) {
    if (!records) return;
    // Without this check an unknown type would fall into the default branch below and shift the
    // points.
    if (type != FixtureTransform::Rotate && type != FixtureTransform::Mirror && type != FixtureTransform::Shift)
        return;
    for (int i = 0; i < count; ++i) {
        TForm2::POINT_DATA& p = records[i];
        if (sideSelector != BoardRecords::PointSideAll && p.Side != sideSelector) continue;
        switch (type) {
        case FixtureTransform::Rotate:
            TForm2::RotatePoint(p.FixtureX, p.FixtureY, TForm2::QuarterTurnSine, TForm2::QuarterTurnCosine, x, y);
            break;
        case FixtureTransform::Mirror: p.FixtureX = x - p.FixtureX; break;
        default:
            p.FixtureX += x;
            p.FixtureY += y;
            break;
        }
    }
    // Reached even when no record matched the side, so the set still counts as changed.
    form->SetDataChanged(true, which);
}

void TransformFixture(TForm2* form, int type, PointSets which) {
    TransformPoints(form, form->ApsCount, form->ApsPoints, which, type, BoardRecords::PointSideAll, kFixtureCentre,
                    kFixtureCentre);
}
