// The Input command's ATG-ATF reader: one copy of the first panel's points
// per panel of the sheet, and the panel layout kept for the panel key-in.
#include "platform/system/Files.h"
#include "platform/system/SysFiles.h"
#include "platform/system/TextFiles.h"
#include "station/document/Form2.h"
#include "station/import/AtgAtfData.h"
#include "station/import/ImportedPoints.h"
#include "station/import/PanelDataFile.h"
#include "station/shell/FileErrorBox.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;

// The first panel's records lie here while the panels are worked out; the
// user sees the name in the board folder while an import runs.
constexpr char kRecordFileName[] = "$tmp_tmp.tmp";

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

    // The records as written and read back; false when either fails.
    bool PassThrough(std::vector<POINT_DATA>& points) {
        const std::size_t size = points.size() * sizeof(POINT_DATA);
        const bool written = file_.Write(points.data(), size) == size;
        if (!file_.Close() || !written) return false;
        std::string bytes;
        if (!Platform::ReadWholeFile(path_, bytes) || bytes.size() != size) return false;
        if (size > 0) std::memcpy(points.data(), bytes.data(), size);
        return true;
    }

    const AnsiString& Path() const { return path_; }

private:
    AnsiString path_;
    Platform::File file_;
};

BoardRecords::POINT_FILE_HEADER HeaderFor(const AtgAtfData::FirstPanel& first,
                                          const std::vector<POINT_DATA>& copies) {
    BoardRecords::POINT_FILE_HEADER header;
    header.Version = BoardRecords::PointFileVersion;
    const PanelBox box = AtgAtfData::BoxOf(copies);
    header.MinX = box.min.x;
    header.MinY = box.min.y;
    header.MaxX = box.max.x;
    header.MaxY = box.max.y;
    for (int side = 0; side < 2; ++side) {
        header.LowestChnb[side] = first.lowestChnb[side];
        header.HighestChnb[side] = first.highestChnb[side];
    }
    header.Count = static_cast<std::int32_t>(copies.size());
    return header;
}

}  // namespace

bool TForm2::ImportAtgAtfData(const AnsiString& file, const AnsiString& output) {
    std::string text;
    if (!Platform::ReadWholeFile(file, text)) {
        ImportedPoints::ShowInputOpenError(file);
        return false;
    }
    RecordFile records(IncludeTrailingBackslash(BoardFolder) + kRecordFileName);
    if (!records.Create()) {
        ShowFileErrorBox(Handle, records.Path());
        return false;
    }
    const AtgAtfData::Head head = AtgAtfData::ReadHead(text);
    AtgAtfData::FirstPanel first = AtgAtfData::ReadPoints(text, head.milsPerUnit);
    if (!records.PassThrough(first.points)) {
        ShowFileErrorBox(Handle, records.Path());
        return false;
    }
    const std::vector<PanelEntry> panels = AtgAtfData::PanelsOf(head);
    const std::vector<POINT_DATA> copies = AtgAtfData::PanelCopies(first.points, panels);
    if (!ImportedPoints::WritePointFile(*this, output, HeaderFor(first, copies), copies)) return false;
    if (WritePanelDataFile(BoardFolder, AtgAtfData::BoxOf(first.points), panels)) return true;
    ShowFileErrorBox(Handle, PanelDataFilePath(BoardFolder));
    return false;
}
