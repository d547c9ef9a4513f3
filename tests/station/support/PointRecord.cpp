/*
 * Builds a point record by copying a starting record and overwriting the fields whose optionals
 * are set; the one-argument form starts from a zeroed record and goes through the same path.
 */
#include "tests/station/support/PointRecord.h"

#include "records/FieldCopy.h"

namespace BoardFixture {

namespace {

template <typename T, typename U>
void Change(T& field, const std::optional<U>& value) {
    // Tests whether a value was given, not what it is, so a named zero does overwrite the old
    // value.
    if (value) field = *value;
}

}  // namespace

POINT_DATA PointRecord(const PointRecordFields& fields) { return PointRecord(POINT_DATA{}, fields); }

POINT_DATA PointRecord(const POINT_DATA& like, const PointRecordFields& f) {
    POINT_DATA p = like;
    if (f.id) CopyTextField(p.PartsId, *f.id);
    if (f.contents) CopyTextField(p.Contents, *f.contents);
    Change(p.X, f.x);
    Change(p.Y, f.y);
    if (f.imported) {
        p.ImportX = f.imported->x;
        p.ImportY = f.imported->y;
    } else {
        // Each axis follows on its own: naming only x = 5 sets X and ImportX to 5 and leaves both
        // Y fields as in the starting record.
        Change(p.ImportX, f.x);
        Change(p.ImportY, f.y);
    }
    if (f.fixture) {
        p.FixtureX = f.fixture->x;
        p.FixtureY = f.fixture->y;
    }
    Change(p.Chnb, f.chnb);
    Change(p.Net, f.net);
    Change(p.Side, f.side);
    Change(p.PadHalfWidth, f.padHalfWidth);
    Change(p.PadHalfHeight, f.padHalfHeight);
    Change(p.Shape, f.shape);
    Change(p.Rotation, f.rotation);
    Change(p.State, f.state);
    Change(p.Grid, f.grid);
    Change(p.BlockNumber, f.block);
    Change(p.BlockWord, f.blockWord);
    return p;
}

}  // namespace BoardFixture
