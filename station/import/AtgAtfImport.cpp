// The Input command's ATG-ATF reader: one copy of the first panel's points
// per panel of the sheet, and the panel layout kept for the panel key-in.
// The list is read a line at a time and the copies are written as they are
// made: memory does not grow with the list or the panels.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/Files.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/import/AtgAtfData.h"
#include "station/import/ImportedPoints.h"
#include "station/import/PanelDataFile.h"
#include "station/common/FileErrorBox.h"

#include <string>

namespace {

using BoardRecords::POINT_DATA;

// The first panel's records lie here while the panels are written; the user
// sees the name in the board folder while an import runs.
constexpr char kRecordFileName[] = "$tmp_tmp.tmp";
constexpr int kDataErrorRow = 287;   // "Data Error !"

class RecordFile {
public:
    explicit RecordFile(const AnsiString& path) : path_(path) {}
    ~RecordFile() {
        file_.Close();
        DeleteFile(path_);
    }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool Create() { return file_.Open(path_, Platform::File::Access::Create); }
    bool Add(const POINT_DATA& point) { return file_.Write(&point, sizeof point) == sizeof point; }
    // From the first record again.
    bool Rewind() { return file_.Flush() && file_.Seek(0); }
    bool Next(POINT_DATA& point) { return file_.Read(&point, sizeof point) == sizeof point; }

    const AnsiString& Path() const { return path_; }

private:
    AnsiString path_;
    Platform::File file_;
};

// A STEP count beyond the most points an import makes, or a point's net or
// channel number beyond 32 bits.
void Refuse(std::string_view what) {
    ShowMessage(MessageText(kDataErrorRow) + "\n\n" + AnsiString(std::string(what.substr(0, AtgAtfData::kShownLine))));
}

// The head, up to the line "%".
bool ReadHead(const AnsiString& file, AtgAtfData::Head& head) {
    Platform::TextReader in;
    if (!in.Open(file)) return false;
    AtgAtfData::HeadLines lines;
    AnsiString line;
    while (in.ReadLine(line))
        if (!lines.Read(line.str())) break;
    head = lines.Result();
    return in.Error().empty();
}

// The first panel as the data lines give it: its points in the record file,
// their box and channel ranges.
struct FirstPanel {
    explicit FirstPanel(float milsPerUnit) : lines(milsPerUnit) {}
    AtgAtfData::PointLines lines;
    AtgAtfData::PointBox box;
    std::int64_t points = 0;
};

// False after the user was told why: a number beyond 32 bits, more points
// than an import makes, a file that cannot be read, a record file that
// cannot be written.
bool ReadFirstPanel(TForm2& form, const AnsiString& file, RecordFile& records, FirstPanel& first) {
    Platform::TextReader in;
    if (!in.Open(file)) {
        ImportedPoints::ShowInputOpenError(file);
        return false;
    }
    std::string line;
    std::size_t length = 0;
    POINT_DATA point;
    while (in.ReadLineStart(line, AtgAtfData::kLongestDataLine, length)) {
        const auto outcome = first.lines.Read(line, length, point);
        if (outcome == AtgAtfData::PointLines::Outcome::NoPoint) continue;
        if (outcome == AtgAtfData::PointLines::Outcome::OutOfRange || first.points == AtgAtfData::kMostImportedPoints) {
            Refuse(line);
            return false;
        }
        if (!records.Add(point)) {
            ShowFileErrorBox(form.Handle, records.Path());
            return false;
        }
        first.box.Add(point.X, point.Y);
        ++first.points;
    }
    if (in.Error().empty()) return true;
    ImportedPoints::ShowInputOpenError(file);
    return false;
}

// One copy of the first panel's points for each panel, and each panel after
// the first as a line of the panel data file. False after the user was told.
bool WriteCopies(TForm2& form, const AtgAtfData::Head& head, const FirstPanel& first, RecordFile& records,
                 ImportedPoints::PointFileOut& out, PanelDataWriter& panelFile, AtgAtfData::PointBox& box) {
    AtgAtfData::PanelWalk walk(head);
    PanelEntry panel = AtgAtfData::FirstPanel();
    for (bool more = true, firstPanel = true; more; more = walk.Next(panel), firstPanel = false) {
        if (!firstPanel) panelFile.Add(panel);
        const AtgAtfData::PanelPlacement placement(panel);
        if (!records.Rewind()) {
            ShowFileErrorBox(form.Handle, records.Path());
            return false;
        }
        POINT_DATA point;
        for (std::int64_t i = 0; i < first.points; ++i) {
            if (!records.Next(point)) {
                ShowFileErrorBox(form.Handle, records.Path());
                return false;
            }
            const POINT_DATA copy = placement.Place(point);
            if (!out.Add(copy)) return false;
            box.Add(copy.X, copy.Y);
        }
    }
    return true;
}

BoardRecords::POINT_FILE_HEADER HeaderFor(const FirstPanel& first, const AtgAtfData::PointBox& copies) {
    BoardRecords::POINT_FILE_HEADER header;
    header.Version = BoardRecords::PointFileVersion;
    const PanelBox box = copies.Box();
    header.MinX = box.min.x;
    header.MinY = box.min.y;
    header.MaxX = box.max.x;
    header.MaxY = box.max.y;
    // The channel ranges are the first panel's.
    for (int side = 0; side < 2; ++side) {
        header.LowestChnb[side] = first.lines.lowestChnb[side];
        header.HighestChnb[side] = first.lines.highestChnb[side];
    }
    return header;
}

}  // namespace

bool TForm2::ImportAtgAtfData(const AnsiString& file, const AnsiString& output) {
    AtgAtfData::Head head;
    if (!ReadHead(file, head)) {
        ImportedPoints::ShowInputOpenError(file);
        return false;
    }
    RecordFile records(IncludeTrailingBackslash(BoardFolder) + kRecordFileName);
    if (!records.Create()) {
        ShowFileErrorBox(Handle, records.Path());
        return false;
    }
    FirstPanel first(head.milsPerUnit);
    if (!ReadFirstPanel(*this, file, records, first)) return false;
    // Counts beyond the most points are refused before any copy is made.
    if (const AtgAtfData::StepLine* step = AtgAtfData::StepBeyondTheMostPoints(head, first.points)) {
        Refuse(step->text);
        return false;
    }

    ImportedPoints::PointFileOut out(*this, output);
    // Without a point the user is told so, and nothing is written.
    if (first.points == 0) return out.Finish({});
    PanelDataWriter panelFile(BoardFolder, first.box.Box());
    AtgAtfData::PointBox copies;
    if (!WriteCopies(*this, head, first, records, out, panelFile, copies)) return false;
    if (!out.Seal(HeaderFor(first, copies))) return false;
    if (!panelFile.Seal()) {
        ShowFileErrorBox(Handle, PanelDataFilePath(BoardFolder));
        return false;
    }
    // Both files are whole on the disk: each now takes its place.
    if (!out.Commit()) return false;
    if (panelFile.Commit()) return true;
    ShowFileErrorBox(Handle, PanelDataFilePath(BoardFolder));
    return false;
}
