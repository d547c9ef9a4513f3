// The Fabmaster conversion's working point files: "ApsW.QRN" with the test
// access points that carry a channel, "PartsW.QRN" with every pin and test
// point, each record rebuilt in the form the station loads, test points
// first.
#include "converter/entry/MainForm.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/SysFiles.h"
#include "records/FieldCopy.h"

#include <algorithm>

using BoardRecords::ApsFileName;
using BoardRecords::PartsFileName;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using BoardRecords::PointFileVersion;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;

namespace {

// Pad half sizes the station draws the points with.
constexpr std::int16_t kPartsPadHalfSize = 10;
constexpr std::int16_t kApsPadHalfSize = 5;
constexpr const char* kNoName = "-";

POINT_DATA OutputRecord(const POINT_DATA& source, std::int16_t padHalfSize) {
    POINT_DATA out{};
    out.Chnb = source.Chnb;
    out.Net = source.Net;
    out.ImportX = out.X = source.X;
    out.ImportY = out.Y = source.Y;
    out.PadHalfWidth = out.PadHalfHeight = padHalfSize;
    out.FixtureX = static_cast<float>(source.PadHalfWidth);
    out.FixtureY = static_cast<float>(source.PadHalfHeight);
    out.Shape = ShapeRound;
    out.Side = source.Side;
    const std::string_view name = FieldText(source.PartsId);
    const std::string_view contents = FieldText(source.Contents);
    CopyTextField(out.PartsId, name.empty() ? kNoName : name);
    CopyTextField(out.Contents, contents.empty() ? kNoName : contents);
    return out;
}

struct ChannelRange {
    bool seen = false;
    std::int32_t low = 0;
    std::int32_t high = 0;
    void Take(std::int32_t chnb) {
        low = seen ? std::min(low, chnb) : chnb;
        high = seen ? std::max(high, chnb) : chnb;
        seen = true;
    }
};

}  // namespace

int TMainForm::WritePointFile(int count, const POINT_DATA* records, bool aps, const AnsiString& jobFolder,
                              bool* whole) {
    const AnsiString path = ExcludeTrailingBackslash(jobFolder) + "\\" + (aps ? ApsFileName : PartsFileName);
    const std::int16_t padHalfSize = aps ? kApsPadHalfSize : kPartsPadHalfSize;

    Platform::AtomicFileWriter out;
    POINT_FILE_HEADER header{};
    header.Version = PointFileVersion;
    header.DataOffset = static_cast<std::int32_t>(sizeof header);
    bool written = out.Begin(path) && out.Write(&header, sizeof header) == sizeof header;

    ChannelRange ranges[2];
    int taken = 0;
    // Test points first, then pins; part frames and other shapes never.
    for (const std::int16_t shape : {ShapeRotatedRectangle, ShapeRound}) {
        for (int i = 0; written && records && i < count; ++i) {
            const POINT_DATA& r = records[i];
            if (r.Shape != shape || (aps && r.Chnb < 0)) continue;
            const POINT_DATA record = OutputRecord(r, padHalfSize);
            written = out.Write(&record, sizeof record) == sizeof record;
            ranges[r.Side > 0 ? 1 : 0].Take(r.Chnb);
            ++taken;
        }
    }
    for (int side = 0; side < 2; ++side) {
        header.LowestChnb[side] = ranges[side].low;
        header.HighestChnb[side] = ranges[side].high;
    }
    header.Count = taken;
    written = written && out.Out().Seek(0) && out.Write(&header, sizeof header) == sizeof header && out.Commit();
    if (whole) *whole = written;
    if (!written) {
        // Nothing is left of a file that could not be written whole.
        out.Discard();
        Application->MessageBox(("File Open Error.\n" + path).c_str(), "Error Message", MB_ICONSTOP);
        return 0;
    }
    return taken;
}
