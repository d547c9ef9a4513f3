/*
 * Builds the whole tester point file in memory: a header, then one fixed-size record per row in
 * the order given. The buffer is sized up front and the header copied in last, because its counts,
 * extents and highest net are gathered while the records are written. The extents follow the
 * points' centres, not their outlines; the outer box adds a margin to them.
 */
#include "cadreader/work/TesterPointFile.h"

#include <algorithm>
#include <cstring>

namespace QzRdCad {

namespace {

constexpr char kVia[] = "VIA";

// Cuts the text to N - 1 characters and writes no terminator, so the field must be zeroed
// beforehand.
template <std::size_t N>
void CopyText(char (&field)[N], const char* text) {
    std::memcpy(field, text, std::min(std::strlen(text), N - 1));
}

}  // namespace

TesterPointRecord MakeTesterPointRecord(const TesterPointRow& row) {
    // Matches the capitals anywhere in the name, so both VIA12 and XVIA count.
    const bool via = row.name.find(kVia) != std::string::npos;
    TesterPointRecord record;
    record.Net = row.net;
    record.Shape = row.shape;
    record.Kind = row.testPoint ? TestPointKind : OtherPointKind;
    // Layers are stored one higher than in the row: 0 becomes 1.
    record.Layer = static_cast<std::int16_t>(row.layer + 1);
    // The via colour applies to test points only; a via that is none gets the common other colour.
    record.Colour = !row.testPoint ? OtherPointColour : via ? ViaTestPointColour : TestPointColour;
    record.X = row.x;
    record.Y = row.y;
    // The full length and width go to each side of the centre: x 100 with length 20 spans 80 to
    // 120. Top is the larger Y.
    record.Left = row.x - row.length;
    record.Top = row.y + row.width;
    record.Right = row.x + row.length;
    record.Bottom = row.y - row.width;
    record.TestPoint = row.testPoint ? 1 : 0;
    record.NotVia = via ? 0 : 1;
    return record;
}

std::string TesterPointFileBytes(const std::vector<TesterPointRow>& rows) {
    TesterPointHeader header;
    CopyText(header.Label, TesterPointLabel);
    CopyText(header.FileName, TesterPointFileName);
    header.Version = TesterPointVersion;
    header.ScaleX = 1.0f;
    header.ScaleY = 1.0f;
    // Without rows these starting values stay in the header, and the box is derived from them.
    header.MinX = header.MinY = TesterPointExtentStart;
    header.MaxX = header.MaxY = -TesterPointExtentStart;

    std::string bytes(sizeof header + rows.size() * sizeof(TesterPointRecord), '\0');
    char* at = bytes.data() + sizeof header;
    for (const TesterPointRow& row : rows) {
        const TesterPointRecord record = MakeTesterPointRecord(row);
        std::memcpy(at, &record, sizeof record);
        at += sizeof record;
        ++header.RecordCount;
        if (row.testPoint) ++header.TestPointCount;
        header.MinX = std::min(header.MinX, row.x);
        header.MinY = std::min(header.MinY, row.y);
        header.MaxX = std::max(header.MaxX, row.x);
        header.MaxY = std::max(header.MaxY, row.y);
        header.HighestNet = std::max(header.HighestNet, row.net);
    }
    // Net numbers count from 0, so a highest net of 7 gives 8 nets; the largest integer is kept as
    // it is, since adding 1 would overflow.
    header.NetCount = header.HighestNet < std::numeric_limits<std::int32_t>::max() ? header.HighestNet + 1
                                                                                 : header.HighestNet;
    header.BoxMinX = header.MinX - TesterPointBoxMargin;
    header.BoxMinY = header.MinY - TesterPointBoxMargin;
    header.BoxMaxX = header.MaxX + TesterPointBoxMargin;
    header.BoxMaxY = header.MaxY + TesterPointBoxMargin;
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

}  // namespace QzRdCad
