/*
 * Turns the text of a point list into board point records. PointLines is fed the lines in file
 * order, ignores them up to and including the marker line, then keeps a small Point for each line
 * that parses and lies on the chosen side. After the last line, Sorted hands the points over by
 * channel, RecordOf converts each one to mils, and HeaderBuilder sums up the finished records for
 * the file header.
 */
#include "station/import/JmtData.h"

#include "platform/system/text/Blanks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace JmtData {

namespace {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

constexpr std::size_t kFieldCount = 13;
constexpr std::size_t kNetField = 0;
constexpr std::size_t kXField = 2;
constexpr std::size_t kYField = 3;
constexpr std::size_t kSideField = 4;
constexpr std::size_t kSecondXField = 5;
constexpr std::size_t kSecondYField = 6;
constexpr std::size_t kChannelField = 12;

// A file value of 2540 (25.4 mm) becomes 1000 mils.
constexpr float kMilsPerHundredthMillimetre = 0.3937008f;
constexpr float kSecondPositionScale = 0.01f;
constexpr std::int16_t kPadHalfSize = 10;
constexpr std::int16_t kPadShape = 2;
constexpr std::int32_t kFileBottomSide = 0;
constexpr std::int32_t kFileTopSide = 1;
constexpr std::int32_t kNoChannel = -1;

using Fields = std::array<std::int64_t, kFieldCount>;

// What may stand before a field: white space, a line feed excepted.
bool IsSpaceButLineFeed(char c) { return Platform::IsScanSpace(c) && c != '\n'; }

// Thirteen integers, each after optional blanks, separated by commas; what
// follows the thirteenth is not looked at.
std::optional<Fields> ReadFields(std::string_view line) {
    Fields fields{};
    const char* at = line.data();
    const char* const end = line.data() + line.size();
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (i > 0) {
            // Blanks are skipped only before a field, so "5, 6" reads but "5 ,6" drops the whole
            // line.
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
        while (at != end && IsSpaceButLineFeed(*at)) ++at;
        // from_chars accepts a minus sign but no plus, so a plus is stepped over here.
        if (at != end && *at == '+') ++at;
        std::int32_t value = 0;
        const auto [next, ec] = std::from_chars(at, end, value);
        // A missing number and one beyond 32 bits both reject the line, which keeps the narrowing
        // casts in Read lossless.
        if (ec != std::errc{}) return std::nullopt;
        fields[i] = value;
        at = next;
    }
    return fields;
}

// With Both, even a side number other than 0 and 1 passes.
bool Taken(std::int64_t fileSide, LoadSide side) {
    switch (side) {
    case LoadSide::Bottom: return fileSide == kFileBottomSide;
    case LoadSide::Top: return fileSide == kFileTopSide;
    case LoadSide::Both: return true;
    }
    return false;
}

}  // namespace

void PointLines::Read(std::string_view line) {
    if (!inData_) {
        inData_ = line.find(kDataBlockMarker) != std::string_view::npos;
        return;
    }
    const std::optional<Fields> f = ReadFields(line);
    if (!f || !Taken((*f)[kSideField], side_)) return;
    // The last member counts the points kept before this one, not the lines read.
    points_.push_back({static_cast<std::int32_t>((*f)[kChannelField]), static_cast<std::int32_t>((*f)[kNetField]),
                       static_cast<std::int32_t>((*f)[kXField]), static_cast<std::int32_t>((*f)[kYField]),
                       static_cast<std::int32_t>((*f)[kSecondXField]), static_cast<std::int32_t>((*f)[kSecondYField]),
                       static_cast<std::int32_t>((*f)[kSideField]), static_cast<std::uint32_t>(points_.size())});
}

std::vector<Point> PointLines::Sorted() {
    // std::sort may reorder equal elements, so the tie on order is what keeps file order within a
    // channel.
    std::sort(points_.begin(), points_.end(), [](const Point& a, const Point& b) {
        return a.chnb != b.chnb ? a.chnb < b.chnb : a.order < b.order;
    });
    // Gives the member's storage away instead of copying it, so call this once, after the last
    // Read.
    return std::move(points_);
}

POINT_DATA RecordOf(const Point& point, LoadSide side) {
    POINT_DATA p;
    p.Chnb = point.chnb;
    p.Net = point.net;
    p.X = p.ImportX = static_cast<float>(point.x) * kMilsPerHundredthMillimetre;
    p.Y = p.ImportY = static_cast<float>(point.y) * kMilsPerHundredthMillimetre;
    // The second position carries two more decimal digits than the first: 254000 gives 1000 mils.
    p.FixtureX = static_cast<float>(point.secondX) * kMilsPerHundredthMillimetre * kSecondPositionScale;
    p.FixtureY = static_cast<float>(point.secondY) * kMilsPerHundredthMillimetre * kSecondPositionScale;
    p.PadHalfWidth = kPadHalfSize;
    p.PadHalfHeight = kPadHalfSize;
    p.Shape = kPadShape;
    // Only Both keeps the file's side number; a list loaded for a single side is stored as
    // PointSideTop, whichever side was chosen.
    p.Side = side == LoadSide::Both ? static_cast<std::int16_t>(point.side) : BoardRecords::PointSideTop;
    return p;
}

POINT_FILE_HEADER HeaderBuilder::Header() const {
    POINT_FILE_HEADER header;
    header.Version = BoardRecords::PointFileVersion;
    // Set before extent_.Into, so that the channels it writes are not overwritten with -1.
    for (int side = 0; side < 2; ++side) header.LowestChnb[side] = header.HighestChnb[side] = kNoChannel;
    extent_.Into(header);
    header.Count = count_;
    return header;
}

}  // namespace JmtData
