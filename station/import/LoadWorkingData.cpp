// An imported point set loaded into the board window and, when it lies far
// off the board, moved onto it.
#include "platform/forms/Menus.h"
#include "station/document/Form2.h"
#include "station/import/BoardBox.h"
#include "station/common/ImportOptions.h"
#include "station/view/PointShift.h"

#include <cmath>

void TForm2::LoadWorkingData(PointSets which) {
    const bool parts = which == PointSets::Parts;
    const std::optional<BoardBox> board = BoardLayerBox(*this);
    ReloadPointData(which);
    // Without an image layer there is no board to move the points onto.
    if (!board) {
        Fresh2Click(Fresh2);
        return;
    }
    const POINT_FILE_HEADER& header = parts ? PartsHeader : ApsHeader;
    const float dx = (header.MinX + header.MaxX) * 0.5f - board->CentreX();
    const float dy = (header.MinY + header.MaxY) * 0.5f - board->CentreY();
    const bool loaded = (parts ? PartsPoints : ApsPoints) != nullptr;
    const bool farOff = loaded && (std::fabs(dx) >= kFarOffBoardMils || std::fabs(dy) >= kFarOffBoardMils);
    if (parts && farOff) {
        ApplyShift(this, kAllSides, PartsCount, dx, dy, PartsPoints, PointSets::Parts, false);
    } else if (!parts && farOff && ShiftApsOntoBoard()) {
        ApplyShift(this, kAllSides, ApsCount, dx, dy, ApsPoints, PointSets::Aps, false);
        SavePointFile(ApsHeader, ApsCount, ApsPoints, PointSets::Aps, "");
    } else {
        Fresh2Click(Fresh2);
    }
}
