#pragma once
// The check compile: which points of the shown side lie on no pad and no
// line of the first layer. The routines behind TForm2::CheckCompileData that
// its tests and benchmark call directly.
#include "station/document/Form2.h"
#include "station/common/PointSets.h"
#include "station/repair/CandidateGrid.h"
#include "station/repair/PointCompile.h"

#include <vector>

namespace CheckCompile {

// A partial check stops a set at the first unusual point found after this long.
inline constexpr std::uint32_t PartialTimeLimitMs = 3000;

// The first layer's pads and lines as the check looks at them: every pad
// (kind 11) and line (kind 9), or only those with a net when the interior
// image is searched. Unlike the compile's, no pad tolerance, no rings, no
// polygons, and neither clear records nor polygon box flashes are left out.
class CopperTest {
public:
    CopperTest(const TForm2& board, bool searchInterior, PointCompile::Scan scan);

    // True when a pad or a line holds the point. The plain scan walks the
    // records from the first; the indexed one looks, first to last, only at
    // those whose box may hold it, and answers the same.
    bool Holds(float x, float y) const;

private:
    bool HoldsPlain(float x, float y) const;

    const TForm2::IMAGE_OBJ_DATA* image_ = nullptr;
    int count_ = 0;
    bool searchInterior_ = false;
    PointCompile::Scan scan_;
    std::vector<std::int32_t> pads_;    // record indexes, in image order
    std::vector<std::int32_t> lines_;
    std::vector<PointCompile::Bounds> padBoxes_;   // one per entry of pads_
    std::vector<PointCompile::Bounds> lineBoxes_;
    PointCompile::CandidateGrid padGrid_;
    PointCompile::CandidateGrid lineGrid_;
};

// The exact tests of one record, and boxes that hold every point they hold.
bool PadHolds(const TForm2::IMAGE_OBJ_DATA& pad, float x, float y);
bool LineHolds(const TForm2::IMAGE_OBJ_DATA& line, float x, float y);
PointCompile::Bounds PadBox(const TForm2::IMAGE_OBJ_DATA& pad);
PointCompile::Bounds LineBox(const TForm2::IMAGE_OBJ_DATA& line);

// The whole check of one set, as TForm2::CheckCompileData makes it with Scan::Indexed.
void CheckPoints(TForm2& board, int count, TForm2::POINT_DATA* points, int full, PointSets which,
                 PointCompile::Scan scan);

}  // namespace CheckCompile
