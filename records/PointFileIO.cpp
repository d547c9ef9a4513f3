/*
 * Moves working point files between disk and memory as a header followed directly by fixed-size
 * records, and brings two older layouts into that form. Reading gathers everything in locals and
 * hands it over at the end. The three writers send header and records to an AtomicFileWriter and
 * call Commit as the last step. Where the record count is not known beforehand, the header goes
 * out first to hold its place and is written again at offset 0 once the records are counted. The
 * two Update functions work on a header in memory alone, so fresh extents or channel ranges reach
 * a file when they run before WritePointFile, which sets just the data offset and count.
 */
#include "records/PointFileIO.h"

#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/Files.h"
#include "platform/system/files/SysFiles.h"
#include "records/FieldCopy.h"
#include "records/PointBox.h"
#include "records/RecordBlocks.h"

#include <algorithm>
#include <cstring>

namespace PointFiles {

using BoardRecords::NoHighestChnb;
using BoardRecords::NoLowestChnb;
using BoardRecords::OLD_POINT_DATA;
using BoardRecords::OLD_POINT_FILE_HEADER;
using BoardRecords::OldApsFileName;
using BoardRecords::OldPartsFileName;
using BoardRecords::POINT_DATA_1999;
using BoardRecords::PointBox;
using BoardRecords::PointFileVersion;
using BoardRecords::PointFileVersion1999Year;
using BoardRecords::PointShapeMask;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRound;

namespace {

// Both sizes are 64-bit so that header size plus record size times an int32 count cannot overflow
// in the checks against the file size.
constexpr std::int64_t kHeaderSize = sizeof(POINT_FILE_HEADER);
constexpr std::int64_t kRecordSize = sizeof(POINT_DATA);
// Working channel ranges before any channel is seen.
constexpr std::int32_t kRangeStartLow = 65535;
// Lies below every channel that is counted, since negative ones are skipped, so a high value still
// at -2 marks a side without channels.
constexpr std::int32_t kDataHeaderNoHigh = -2;

bool IsBottom(std::int16_t side) { return side == PointSideBottom; }

void Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
}

}  // namespace

// One pass gathers the box and both sides' ranges; the borrowing between sides waits until the
// end. With channels 3 and 9 on top and none on the bottom, both sides get 3 and 9.
void UpdateDataHeader(POINT_FILE_HEADER& header, int count, const POINT_DATA* records) {
    header.Count = count;
    std::int32_t low[2] = {kRangeStartLow, kRangeStartLow};
    std::int32_t high[2] = {kDataHeaderNoHigh, kDataHeaderNoHigh};
    if (count <= 0 || !records) {
        // Cleared here because an empty PointBox leaves the header's own box, which would keep
        // extents of points that are gone.
        header.MinX = header.MinY = header.MaxX = header.MaxY = 0;
    } else {
        PointBox box;
        for (int i = 0; i < count; ++i) {
            const POINT_DATA& p = records[i];
            box.Add(p.X, p.Y);
            // Tested after the box is widened: a point without a channel still counts towards the
            // extents.
            if (p.Chnb < 0) continue;
            const int s = IsBottom(p.Side) ? 1 : 0;
            // The start value is no channel: one above it is still the lowest.
            low[s] = high[s] == kDataHeaderNoHigh ? p.Chnb : std::min(low[s], p.Chnb);
            high[s] = std::max(high[s], p.Chnb);
        }
        box.Into(header);
    }
    // The high value decides, not the low one, because 65535 can itself be a real channel.
    const bool topHas = high[0] != kDataHeaderNoHigh;
    const bool bottomHas = high[1] != kDataHeaderNoHigh;
    header.LowestChnb[0] = topHas ? low[0] : low[1];
    header.LowestChnb[1] = bottomHas ? low[1] : low[0];
    header.HighestChnb[0] = topHas ? high[0] : high[1];
    header.HighestChnb[1] = bottomHas ? high[1] : high[0];
}

// Compares the side exactly, so a point whose side is neither 0 nor 1 enters no range here, while
// UpdateDataHeader counts it as top.
void UpdateChnbRange(POINT_FILE_HEADER& header, int count, const POINT_DATA* records) {
    for (int side = 0; side < 2; ++side) {
        // The "none" values only stand for a side without numbered points: a
        // channel above 65535 is still the side's lowest.
        bool found = false;
        std::int32_t low = NoLowestChnb;
        std::int32_t high = NoHighestChnb;
        for (int i = 0; records && i < count; ++i) {
            const POINT_DATA& p = records[i];
            if (p.Side != side || p.Chnb < 0) continue;
            low = found ? std::min(low, p.Chnb) : p.Chnb;
            high = std::max(high, p.Chnb);
            found = true;
        }
        header.LowestChnb[side] = low;
        header.HighestChnb[side] = high;
    }
}

// The caller's old block is not freed, its pointer is simply replaced on Loaded; the new block is
// released with FreeRecordBlock.
ReadStatus ReadPointFile(const AnsiString& path, POINT_FILE_HEADER& header, POINT_DATA*& records, int& count) {
    Platform::File file;
    if (!file.Open(path, Platform::File::Access::Read))
        return file.RefusedSpecialFile() ? ReadStatus::ReadError : ReadStatus::NotOpened;
    // Read into a local so that a failure further down leaves the caller's header untouched.
    POINT_FILE_HEADER read;
    if (file.Read(&read, sizeof read) != sizeof read) return ReadStatus::ReadError;
    if (read.Version != PointFileVersion) return ReadStatus::WrongVersion;
    // The count is checked against the file before anything is allocated.
    if (read.Count < 0 || kHeaderSize + kRecordSize * read.Count > file.Size()) return ReadStatus::ReadError;

    POINT_DATA* block = nullptr;
    if (read.Count > 0) {
        // An uncleared block will do, because it is either filled whole by the read below or
        // freed.
        block = AllocateRecordBlockToFill<POINT_DATA>(read.Count);
        if (!block) return ReadStatus::NoMemory;
        const std::size_t bytes = static_cast<std::size_t>(read.Count) * sizeof(POINT_DATA);
        // Records are taken from right behind the header, whatever DataOffset the file holds.
        if (!file.Seek(kHeaderSize) || file.Read(block, bytes) != bytes) {
            FreeRecordBlock(block);
            return ReadStatus::ReadError;
        }
    }
    header = read;
    records = block;
    count = read.Count;
    return ReadStatus::Loaded;
}

bool WritePointFile(const AnsiString& path, POINT_FILE_HEADER& header, int count, const POINT_DATA* records,
                    std::string* error) {
    Platform::AtomicFileWriter out;
    if (!out.Begin(path)) {
        Fail(error, out.Error());
        return false;
    }
    // The count starts at 0 and grows with each record written, as deleted ones are skipped. Of 5
    // records with 2 deleted, the file's header says 3, while the caller's header is set back to
    // 5.
    header.DataOffset = static_cast<std::int32_t>(kHeaderSize);
    header.Count = 0;
    bool written = out.Write(&header, sizeof header) == sizeof header;
    for (int i = 0; written && records && i < count; ++i) {
        if (records[i].State == PointStateDeleted) continue;
        written = out.Write(&records[i], sizeof records[i]) == sizeof records[i];
        ++header.Count;
    }
    // Overwrites the first header with the final count; this must come before Commit, which puts
    // the file in place.
    written = written && out.Out().Seek(0) && out.Write(&header, sizeof header) == sizeof header;
    header.Count = count;
    if (!written) {
        Fail(error, out.Out().Error().empty() ? "short write" : out.Out().Error());
        return false;
    }
    if (!out.Commit()) {
        Fail(error, out.Error());
        return false;
    }
    return true;
}

namespace {

// Count and SideCount are not taken from the old header: ConvertOldPointFile counts them as it
// writes.
POINT_FILE_HEADER HeaderFromOld(const OLD_POINT_FILE_HEADER& old) {
    POINT_FILE_HEADER h;
    CopyTextField(h.Description1, old.Description1);
    CopyTextField(h.Description2, old.Description2);
    CopyTextField(h.Description3, old.Description3);
    CopyTextField(h.Description4, old.Description4);
    h.MinX = old.MinX;
    h.MinY = old.MinY;
    h.MaxX = old.MaxX;
    h.MaxY = old.MaxY;
    h.LowestChnb[0] = old.LowestChnbTop;
    h.LowestChnb[1] = old.LowestChnbBottom;
    h.HighestChnb[0] = old.HighestChnbTop;
    h.HighestChnb[1] = old.HighestChnbBottom;
    h.Carried1 = old.Carried1;
    h.Carried2 = old.Carried2;
    h.Version = PointFileVersion;
    h.DataOffset = static_cast<std::int32_t>(kHeaderSize);
    return h;
}

// Every mapped field is rewritten; the others keep what the record held.
void MapOldRecord(const OLD_POINT_DATA& old, POINT_DATA& p) {
    p.Chnb = old.Chnb;
    p.Net = old.Net;
    p.ImportX = old.ImportX;
    p.ImportY = old.ImportY;
    // The old layout keeps a position and a separate number of half steps: 12 with a half step of
    // 1 becomes 12.5.
    p.FixtureX = static_cast<float>(old.FixtureX) + 0.5f * static_cast<float>(old.FixtureHalfStepX);
    p.FixtureY = static_cast<float>(old.FixtureY) + 0.5f * static_cast<float>(old.FixtureHalfStepY);
    // Any bit of the mask makes the pad round; the old shape's other bits are dropped.
    p.Shape = (old.Shape & PointShapeMask) != 0 ? ShapeRound : ShapeRectangle;
    p.X = old.X;
    p.Y = old.Y;
    p.PadHalfWidth = TruncToInt16(old.PadHalfWidth);
    p.PadHalfHeight = TruncToInt16(old.PadHalfHeight);
    p.Side = old.Side;
    CopyTextField(p.PartsId, old.PartsId);
    CopyTextField(p.Contents, old.Contents);
    p.Grid = old.Grid;
}

}  // namespace

int ConvertOldPointFile(const AnsiString& path, int which) {
    // An existing working file is left as it is, so old data cannot replace newer work.
    if (FileExists(path)) return 1;
    const AnsiString oldPath = ExtractFilePath(path) + (which == 0 ? OldApsFileName : OldPartsFileName);
    if (!FileExists(oldPath)) return -1;
    Platform::File in;
    if (!in.Open(oldPath, Platform::File::Access::Read)) return -1;
    OLD_POINT_FILE_HEADER oldHeader;
    if (in.Read(&oldHeader, sizeof oldHeader) != sizeof oldHeader) return -1;

    Platform::AtomicFileWriter out;
    if (!out.Begin(path)) return -1;
    POINT_FILE_HEADER header = HeaderFromOld(oldHeader);
    bool written = out.Write(&header, sizeof header) == sizeof header;
    // One record serves the whole loop; fields that MapOldRecord does not set keep their initial
    // values in every record written.
    POINT_DATA record;
    OLD_POINT_DATA old;
    // The end of the old file sets the number of records, not a count in its header; a partial
    // record at the end is dropped.
    while (written && in.Read(&old, sizeof old) == sizeof old) {
        MapOldRecord(old, record);
        written = out.Write(&record, sizeof record) == sizeof record;
        ++header.Count;
        // The side is used as an index, so a record with any other side is counted in Count but in
        // neither side's total.
        if (old.Side == PointSideTop || old.Side == PointSideBottom) ++header.SideCount[old.Side];
    }
    written = written && out.Out().Seek(0) && out.Write(&header, sizeof header) == sizeof header;
    if (!written || !out.Commit()) return -1;
    return 1;
}

UpgradeStatus UpgradePointFile(const AnsiString& path) {
    if (!FileExists(path)) return UpgradeStatus::NotNeeded;
    Platform::File in;
    if (!in.Open(path, Platform::File::Access::Read)) return UpgradeStatus::NotNeeded;
    POINT_FILE_HEADER header;
    if (in.Read(&header, sizeof header) != sizeof header) return UpgradeStatus::NotNeeded;
    // Dividing by 10000 drops the last four digits, so 19990101 and 19991231 both give 1999.
    if (header.Version / 10000 != PointFileVersion1999Year) return UpgradeStatus::NotNeeded;
    // The version word alone does not make a 1999 file: a current file with
    // a damaged version, or a 1999 file cut short, would be rewritten into
    // records that were never there.
    constexpr std::int64_t k1999RecordSize = sizeof(POINT_DATA_1999);
    // The size must match exactly, where ReadPointFile accepts extra bytes after the records.
    if (header.Count < 0 || in.Size() != kHeaderSize + k1999RecordSize * header.Count) return UpgradeStatus::Refused;
    header.Version = PointFileVersion;

    Platform::AtomicFileWriter out;
    if (!out.Begin(path)) return UpgradeStatus::NotNeeded;
    // Written once, with just the version changed: the count was matched to the file size above.
    bool written = out.Write(&header, sizeof header) == sizeof header;
    POINT_DATA_1999 old;
    while (written && in.Read(&old, sizeof old) == sizeof old) {
        // A fresh record each time, so a field without a 1999 counterpart gets its initial value.
        POINT_DATA p;
        p.Chnb = old.Chnb;
        p.Net = old.Net;
        p.ImportX = old.ImportX;
        p.ImportY = old.ImportY;
        p.X = old.X;
        p.Y = old.Y;
        p.PadHalfWidth = old.PadHalfWidth;
        p.PadHalfHeight = old.PadHalfHeight;
        p.FixtureX = old.FixtureX;
        p.FixtureY = old.FixtureY;
        p.Shape = old.Shape;
        p.Rotation = old.Rotation;
        p.Side = old.Side;
        p.State = old.State;
        p.Grid = old.Grid;
        CopyTextField(p.PartsId, old.PartsId);
        CopyTextField(p.Contents, old.Contents);
        written = out.Write(&p, sizeof p) == sizeof p;
    }
    // The input is the very file that Commit replaces, and on Windows replacing a file that is
    // still open can fail.
    in.Close();
    return written && out.Commit() ? UpgradeStatus::Upgraded : UpgradeStatus::NotNeeded;
}

}  // namespace PointFiles
