// The two-side board point files of the station's own testers read into a
// working point file of the board.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/TextFiles.h"
#include "station/common/PointSets.h"
#include "station/document/Form2.h"
#include "station/output/TwoSidePointFile.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MessageRows.h"

#include <string>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

// The modelFlag value for which PointOf replaces the record's pad sizes.
constexpr int kQzl760Model = 1;
// The QZL-760 tester's files carry no pad size of their own.
constexpr std::int16_t kQzl760PadHalfSize = 20;

// Turns one tester record into a board point. The side comes from the caller, as it depends on
// which of the two files the record was in.
POINT_DATA PointOf(const TwoSidePointFile::Record& record, std::int16_t side, int modelFlag) {
    POINT_DATA point;
    // The tester numbers channels and nets from 0 to 65535.
    point.Chnb = static_cast<std::uint16_t>(record.Chnb);
    // The cast keeps the number in the unsigned range: -1 comes out as 65535.
    point.Net = static_cast<std::uint16_t>(record.Net);
    point.ImportX = record.ImportX;
    point.ImportY = record.ImportY;
    point.FixtureX = record.FixtureX;
    point.FixtureY = record.FixtureY;
    point.Shape = record.Shape;
    point.X = record.X;
    point.Y = record.Y;
    // With modelFlag 1 each point gets half sizes of 20 and 20; with another value the record's
    // own two half sizes are kept.
    const bool qzl760 = modelFlag == kQzl760Model;
    point.PadHalfWidth = qzl760 ? kQzl760PadHalfSize : record.HalfSize;
    point.PadHalfHeight = qzl760 ? kQzl760PadHalfSize : record.HalfSizeAgain;
    point.Side = side;
    point.Grid = record.Grid;
    return point;
}

}  // namespace

// Writes a provisional header, then the points of the first and second file as sides 0 and 1, and
// at last the header again with the final count. A file that is unreadable or of the wrong format
// is told and skipped, so one good file with points is enough for success.
bool TForm2::ImportBoardPointFiles(const AnsiString& first, const AnsiString& second, const AnsiString& output,
                                   int modelFlag, PointSets which) {
    Platform::AtomicFileWriter out;
    if (!out.Begin(output)) {
        ShowFileErrorBox(Handle, output);
        return false;
    }
    POINT_FILE_HEADER header;
    header.Version = BoardRecords::PointFileVersion;
    // Holds the header's place at the start of the file, since the number of points is known only
    // after both files are read.
    out.Write(&header, sizeof header);

    const AnsiString files[] = {first, second};
    std::int64_t count = 0;
    std::vector<POINT_DATA> points;
    // The counter serves both as the index into files and as the side stored in each point, so the
    // order of the arguments decides the sides.
    for (std::int16_t side = 0; side < 2; ++side) {
        const AnsiString& file = files[side];
        if (file.IsEmpty()) continue;
        std::string bytes;
        if (!Platform::ReadWholeFile(file, bytes)) {
            ShowFileErrorBox(Handle, file);
            continue;
        }
        const std::optional<TwoSidePointFile::Layout> layout = TwoSidePointFile::ReadLayout(bytes);
        if (!layout) {
            ShowFileErrorBox(Handle, MessageRow::FormatError, file);
            continue;
        }
        // One buffer serves both sides; without the clear, the second pass would write the first
        // side's points again.
        points.clear();
        points.reserve(layout->recordCount);
        for (std::size_t i = 0; i < layout->recordCount; ++i)
            points.push_back(PointOf(TwoSidePointFile::RecordAt(bytes, *layout, i), side, modelFlag));
        out.Write(points.data(), points.size() * sizeof(POINT_DATA));
        count += static_cast<std::int64_t>(points.size());
        // These two values are overwritten by each file that is read, so with two good files those
        // of the second stand in the header.
        header.BlockCount = layout->header.BlockCount;
        header.BlockWord = layout->header.BlockWord;
    }

    // Reached with zero when both paths are empty, both files were skipped, or the files held no
    // records.
    if (count == 0) {
        // The working file keeps what it held.
        out.Discard();
        ShowMessage("Error... <<Total=0>>");
        SetDataChanged(true, which);
        return false;
    }
    header.Count = static_cast<std::int32_t>(count);
    // Goes back to the start and overwrites the provisional header in place: 300 points from the
    // first file and 200 from the second give a Count of 500. The size must be the same as in the
    // first write, or the points behind it would no longer line up.
    const bool patched = out.Out().Seek(0) && out.Write(&header, sizeof header) == sizeof header;
    // Commit is tried only after the header was rewritten in full, so a file with the provisional
    // count is never committed.
    if (!patched || !out.Commit()) {
        ShowFileErrorBox(Handle, output);
        return false;
    }
    return true;
}
