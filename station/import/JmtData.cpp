#include "station/import/JmtData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace JmtData {

namespace {

using BoardRecords::POINT_DATA;

constexpr std::size_t kFieldCount = 13;
constexpr std::size_t kNetField = 0;
constexpr std::size_t kXField = 2;
constexpr std::size_t kYField = 3;
constexpr std::size_t kSideField = 4;
constexpr std::size_t kSecondXField = 5;
constexpr std::size_t kSecondYField = 6;
constexpr std::size_t kChannelField = 12;

constexpr float kMilsPerHundredthMillimetre = 0.3937008f;
constexpr float kSecondPositionScale = 0.01f;
constexpr std::int16_t kPadHalfSize = 10;
constexpr std::int16_t kPadShape = 2;
constexpr std::int32_t kFileBottomSide = 0;
constexpr std::int32_t kFileTopSide = 1;
constexpr std::int32_t kNoChannel = -1;

using Fields = std::array<std::int64_t, kFieldCount>;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

// Thirteen integers, each after optional blanks, separated by commas; what
// follows the thirteenth is not looked at.
std::optional<Fields> ReadFields(std::string_view line) {
    Fields fields{};
    const char* at = line.data();
    const char* const end = line.data() + line.size();
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (i > 0) {
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
        while (at != end && IsBlank(*at)) ++at;
        if (at != end && *at == '+') ++at;
        std::int32_t value = 0;
        const auto [next, ec] = std::from_chars(at, end, value);
        if (ec != std::errc{}) return std::nullopt;
        fields[i] = value;
        at = next;
    }
    return fields;
}

bool Taken(std::int64_t fileSide, LoadSide side) {
    switch (side) {
    case LoadSide::Bottom: return fileSide == kFileBottomSide;
    case LoadSide::Top: return fileSide == kFileTopSide;
    case LoadSide::Both: return true;
    }
    return false;
}

POINT_DATA PointOf(const Fields& f, LoadSide side) {
    POINT_DATA p;
    p.Chnb = static_cast<std::int32_t>(f[kChannelField]);
    p.Net = static_cast<std::int32_t>(f[kNetField]);
    p.X = p.ImportX = static_cast<float>(f[kXField]) * kMilsPerHundredthMillimetre;
    p.Y = p.ImportY = static_cast<float>(f[kYField]) * kMilsPerHundredthMillimetre;
    p.FixtureX = static_cast<float>(f[kSecondXField]) * kMilsPerHundredthMillimetre * kSecondPositionScale;
    p.FixtureY = static_cast<float>(f[kSecondYField]) * kMilsPerHundredthMillimetre * kSecondPositionScale;
    p.PadHalfWidth = kPadHalfSize;
    p.PadHalfHeight = kPadHalfSize;
    p.Shape = kPadShape;
    p.Side = side == LoadSide::Both ? static_cast<std::int16_t>(f[kSideField]) : BoardRecords::PointSideTop;
    return p;
}

}  // namespace

std::optional<std::vector<POINT_DATA>> ReadPoints(std::string_view text, LoadSide side) {
    bool inData = false;
    std::vector<POINT_DATA> points;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!inData) {
            inData = line.find(kDataBlockMarker) != std::string_view::npos;
            continue;
        }
        const std::optional<Fields> fields = ReadFields(line);
        if (fields && Taken((*fields)[kSideField], side)) points.push_back(PointOf(*fields, side));
    }
    if (!inData) return std::nullopt;
    std::stable_sort(points.begin(), points.end(),
                     [](const POINT_DATA& a, const POINT_DATA& b) { return a.Chnb < b.Chnb; });
    return points;
}

BoardRecords::POINT_FILE_HEADER HeaderFor(const std::vector<POINT_DATA>& points) {
    BoardRecords::POINT_FILE_HEADER header;
    header.Version = BoardRecords::PointFileVersion;
    header.Count = static_cast<std::int32_t>(points.size());
    for (int side = 0; side < 2; ++side) header.LowestChnb[side] = header.HighestChnb[side] = kNoChannel;
    bool seen[2] = {false, false};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const POINT_DATA& p = points[i];
        if (i == 0) {
            header.MinX = header.MaxX = p.X;
            header.MinY = header.MaxY = p.Y;
        }
        header.MinX = std::min(header.MinX, p.X);
        header.MinY = std::min(header.MinY, p.Y);
        header.MaxX = std::max(header.MaxX, p.X);
        header.MaxY = std::max(header.MaxY, p.Y);
        if (p.Side != BoardRecords::PointSideTop && p.Side != BoardRecords::PointSideBottom) continue;
        std::int32_t& lowest = header.LowestChnb[p.Side];
        std::int32_t& highest = header.HighestChnb[p.Side];
        lowest = seen[p.Side] ? std::min(lowest, p.Chnb) : p.Chnb;
        highest = seen[p.Side] ? std::max(highest, p.Chnb) : p.Chnb;
        seen[p.Side] = true;
    }
    return header;
}

}  // namespace JmtData
