/*
 * Builds and reads the bytes of a point file for one board side, leaving the opening and saving of
 * files to its callers. MakeApsHeaderStamp turns the local time into two codes, which go to
 * FileBytes; they are stored in the header and also fix the gap before the records. ReadLayout
 * works out the same gap from the stored codes, so writer and reader must both go through
 * ApsHeaderDataOffset. RecordAt then picks single records by the layout found.
 */
#include "station/output/TwoSidePointFile.h"

#include "platform/system/types/Clock.h"
#include "station/document/Form2.h"
#include "station/view/Truncate.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string_view>

namespace {

// The codes' origin: the date code of a day in 1970.
constexpr int kDateCodeOrigin = 19700;
constexpr int kCodeShift = 5;
constexpr int kSmallestHalving = 5;

constexpr int kYearWeight = 10, kMonthWeight = 30, kDayWeight = 20;
constexpr int kHourWeight = 100, kMinuteWeight = 50, kSecondWeight = 60;

// Every 16-bit field keeps the low bits of the value, as the tester reads it.
std::int16_t Low16(std::int32_t value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

template <std::size_t N>
void PutText(char (&field)[N], const char* text) {
    // strncpy fills the rest of the field with NULs but adds none when the text fills it, so the
    // field must be longer than its text to end in a NUL.
    std::strncpy(field, text, N);
}

}  // namespace

int ApsHeaderDataOffset(std::uint16_t dateCode, std::uint16_t timeCode) {
    // Without this exit two zero codes would give -616, a gap ReadLayout refuses.
    if (dateCode == 0 && timeCode == 0) return 0;
    const int t = timeCode >> kCodeShift;
    // Shifting a negative value right is arithmetic in C++20: it rounds down.
    const int d = (static_cast<int>(dateCode) - kDateCodeOrigin) >> kCodeShift;
    // A t above 5 is halved down to 3, 4 or 5. Codes 20730 and 5350 give t = 167, d = 1030 >> 5 =
    // 32 and h = 5 (167, 83, 41, 20, 10, 5): a gap of 204 bytes.
    int h = t;
    while (h > kSmallestHalving) h >>= 1;
    return t + d + h;
}

int MakeApsHeaderStamp(std::uint16_t& dateCode, std::uint16_t& timeCode) {
    const std::time_t now = Platform::WallTime();
    std::tm local{};
    ::localtime_r(&now, &local);
    const int year = local.tm_year + 1900;
    dateCode = static_cast<std::uint16_t>(year * kYearWeight + (local.tm_mon + 1) * kMonthWeight +
                                          local.tm_mday * kDayWeight);
    // Different moments can share a code: 1:00:00 and 0:02:00 both give 100, so the time cannot be
    // read back from it. The largest sum, for 23:59:60, is 8850 and fits the field.
    timeCode = static_cast<std::uint16_t>(local.tm_hour * kHourWeight + local.tm_min * kMinuteWeight +
                                          local.tm_sec * kSecondWeight);
    return ApsHeaderDataOffset(dateCode, timeCode);
}

namespace TwoSidePointFile {

Record RecordOf(const BoardRecords::POINT_DATA& p) {
    Record r;
    r.Chnb = Low16(p.Chnb);
    r.Net = Low16(p.Net);
    r.ImportX = p.ImportX;
    r.ImportY = p.ImportY;
    // The full int is kept for the rounding below: 70000.7 is stored as 4464, but its rounding of
    // 1 comes from 70001 - 70000, before the cut to 16 bits.
    const int fixtureX = TruncToInt(p.FixtureX);
    const int fixtureY = TruncToInt(p.FixtureY);
    r.FixtureX = Low16(fixtureX);
    r.FixtureY = Low16(fixtureY);
    r.Shape = p.Shape;
    r.X = p.X;
    r.Y = p.Y;
    r.HalfSize = r.HalfSizeAgain = std::min(p.PadHalfWidth, p.PadHalfHeight);
    // Both saturate alike beyond int, so the difference stays -1, 0 or 1.
    r.FixtureXRounding = Low16(TForm2::RoundCoordinate(p.FixtureX) - fixtureX);
    r.FixtureYRounding = Low16(TForm2::RoundCoordinate(p.FixtureY) - fixtureY);
    r.Grid = Low16(p.Grid);
    return r;
}

std::string FileBytes(const BoardRecords::POINT_FILE_HEADER& header, int count,
                      const BoardRecords::POINT_DATA* points, int side, std::uint16_t dateCode,
                      std::uint16_t timeCode) {
    Header head;
    PutText(head.Model, ModelText);
    PutText(head.Format, FormatText);
    head.MinX = header.MinX;
    head.MinY = header.MinY;
    head.MaxX = header.MaxX;
    head.MaxY = header.MaxY;
    head.LowestChnb = Low16(header.LowestChnb[side]);
    head.HighestChnb = Low16(header.HighestChnb[side]);
    head.DateCode = dateCode;
    head.TimeCode = timeCode;
    head.BlockCount = header.BlockCount;
    head.BlockWord = header.BlockWord;

    std::string bytes(reinterpret_cast<const char*>(&head), sizeof head);
    bool gapWritten = false;
    for (int i = 0; points && i < count; ++i) {
        const BoardRecords::POINT_DATA& p = points[i];
        if (p.Side != side || p.State == BoardRecords::PointStateDeleted) continue;
        if (!gapWritten) {
            // The gap is skipped over, never written, so a side without
            // points ends after the header.
            bytes.append(static_cast<std::size_t>(std::max(0, ApsHeaderDataOffset(dateCode, timeCode))), '\0');
            gapWritten = true;
        }
        const Record record = RecordOf(p);
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    // Three records take 114 bytes, 116 with the trailer; ReadLayout's division by 38 still gives
    // 3.
    if (gapWritten) bytes.append(TrailerSize, '\0');
    return bytes;
}

bool HoldsModelText(const Header& header) {
    const auto* bytes = reinterpret_cast<const char*>(&header);
    // The search for the NUL ends with the header, so a header without one is searched whole and
    // never read past.
    const std::string_view text(bytes, std::find(bytes, bytes + sizeof header, '\0') - bytes);
    return text.find(ModelText) != std::string_view::npos;
}

std::optional<Layout> ReadLayout(std::string_view bytes) {
    Layout layout;
    if (bytes.size() < HeaderSize) return std::nullopt;
    std::memcpy(&layout.header, bytes.data(), HeaderSize);
    if (!HoldsModelText(layout.header)) return std::nullopt;
    const int gap = ApsHeaderDataOffset(layout.header.DateCode, layout.header.TimeCode);
    if (gap < 0) return std::nullopt;
    // This test must come before the gap is added: the codes of a file without points still give a
    // gap, though none was written.
    if (bytes.size() == HeaderSize) {
        layout.recordsAt = HeaderSize;
        return layout;
    }
    layout.recordsAt = HeaderSize + static_cast<std::size_t>(gap);
    // Keeps the unsigned subtraction below from wrapping to a huge record count.
    if (layout.recordsAt > bytes.size()) return std::nullopt;
    layout.recordCount = (bytes.size() - layout.recordsAt) / RecordSize;
    return layout;
}

Record RecordAt(std::string_view bytes, const Layout& layout, std::size_t index) {
    Record record;
    // The index must be below layout.recordCount, and the bytes those the layout was read from.
    // Copying avoids reading fields through a pointer that may not be aligned.
    std::memcpy(&record, bytes.data() + layout.recordsAt + index * RecordSize, RecordSize);
    return record;
}

}  // namespace TwoSidePointFile
