/*
 * Parses a point text into records and writes them behind a header as one binary file. The
 * header's box is computed first, because the recentring measures its offset from it and then
 * shifts box and points together. Nothing goes to the output until the text has been read and
 * parsed. An empty result is reported only after the bare header has been committed, so a false
 * return does not mean that the file is unchanged.
 */
#include "cadreader/work/PartsFileWrite.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/TextFiles.h"
#include "records/BoardRecords.h"
#include "records/PointBox.h"
#include "records/PointText.h"

#include <cmath>
#include <string>
#include <vector>

namespace QzRdCad {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

namespace {

// The box comes from X and Y; ImportX and ImportY take no part in it, though they are shifted
// along later.
void SetBox(POINT_FILE_HEADER& header, const std::vector<POINT_DATA>& points) {
    BoardRecords::PointBox box;
    for (const POINT_DATA& p : points) box.Add(p.X, p.Y);
    box.Into(header);
}

// Each step in 32-bit floats, as the file's values are.
void Recentre(POINT_FILE_HEADER& header, std::vector<POINT_DATA>& points, float boardMaxX, float boardMaxY,
              float boardMinX, float boardMinY) {
    // Half the difference of the sums is the distance between the centres: a board from 0 to 10000
    // and parts from 12000 to 14000 give (10000 - 26000) * 0.5 = -8000.
    const float dx = (boardMaxX + boardMinX - header.MaxX - header.MinX) * 0.5f;
    const float dy = (boardMaxY + boardMinY - header.MaxY - header.MinY) * 0.5f;
    // An offset of exactly the limit does not trigger a move, nor do two NaN offsets, for which
    // both comparisons are false.
    if (!(std::fabs(dx) > RecentreLimit || std::fabs(dy) > RecentreLimit)) return;
    header.MinX += dx;
    header.MaxX += dx;
    header.MinY += dy;
    header.MaxY += dy;
    for (POINT_DATA& p : points) {
        p.ImportX += dx;
        p.ImportY += dy;
        p.X += dx;
        p.Y += dy;
    }
}

}  // namespace

bool ConvertTextToPartsFile(const AnsiString& textPath, const AnsiString& partsPath, int which, float boardMaxX,
                            float boardMaxY, float boardMinX, float boardMinY) {
    std::string text;
    if (!Platform::ReadWholeFile(textPath, text)) {
        ShowMessage("InputFile Error");
        return false;
    }
    std::vector<POINT_DATA> points = PointText::ParsePoints(text, which);
    POINT_FILE_HEADER header = PointText::HeaderFor(static_cast<int>(points.size()));
    if (!points.empty()) {
        SetBox(header, points);
        Recentre(header, points, boardMaxX, boardMaxY, boardMinX, boardMinY);
    }

    Platform::AtomicFileWriter out;
    if (!out.Begin(partsPath)) {
        ShowMessage("OutputFile Error");
        return false;
    }
    out.Write(&header, sizeof header);
    out.Write(points.data(), points.size() * sizeof(POINT_DATA));
    if (!out.Commit()) {
        ShowMessage("OutputFile Error");
        return false;
    }
    if (points.empty()) {
        ShowMessage("Error... <<Total=0>>");
        return false;
    }
    return true;
}

}  // namespace QzRdCad
