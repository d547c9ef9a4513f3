#include "records/PointText.h"

#include "records/FieldCopy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace PointText {

using BoardRecords::PointFileVersion;
using BoardRecords::ShapeDeleted;
using BoardRecords::ShapeRound;

namespace {

constexpr std::string_view kNoName = "===";
constexpr std::string_view kPadShapeToken = "FIGDEG:=";
constexpr std::string_view kPadSizeToken = "WH:=";
constexpr std::int16_t kDefaultPadHalfSize = 10;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The fields of the text as the C library's stream conversions take them:
// a number reads the longest number at the start of what is left, which
// ends at the next blank at the latest.
class FieldReader {
public:
    explicit FieldReader(Platform::TextWindow& text) : text_(text) {}

    bool AtEnd() {
        text_.SkipSpace();
        return text_.AtEnd();
    }

    std::optional<float> Real() {
        float value = 0;
        const auto read = Number(value);
        // Beyond float, "inf" and "nan" are no position.
        if (!read || *read != std::errc{} || !std::isfinite(value)) return std::nullopt;
        return value;
    }

    std::optional<std::int32_t> Integer() {
        std::int32_t value = 0;
        const auto read = Number(value);
        if (!read || *read != std::errc{}) return std::nullopt;   // beyond int32
        return value;
    }

    // Valid until the next field is read.
    std::optional<std::string_view> Word() {
        std::string_view word;
        if (!text_.NextWord(word)) return std::nullopt;
        return word;
    }

private:
    // The number at the start of the next word, taken from it: nothing
    // when it starts with none.
    template <class T>
    std::optional<std::errc> Number(T& value) {
        text_.SkipSpace();
        const std::string_view word = text_.WordAhead();
        std::size_t at = word.starts_with('+') ? 1 : 0;   // from_chars takes no plus
        const char* const start = word.data() + at;
        const auto [end, ec] = std::from_chars(start, word.data() + word.size(), value);
        if (end == start) return std::nullopt;
        text_.Skip(static_cast<std::size_t>(end - word.data()));
        return ec;
    }

    Platform::TextWindow& text_;
};

std::int16_t Low16(std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

// The leading digits of `s` as a number, saturated.
std::int32_t LeadingDigits(std::string_view s) {
    std::int64_t value = 0;
    for (std::size_t i = 0; i < s.size() && IsDigit(s[i]); ++i)
        value = std::min<std::int64_t>(value * 10 + (s[i] - '0'), std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(value);
}

// "<digits>X<digits>" after a token: the first number must start the text
// (at least three characters), the second follow the first "X". Each result
// is set only when every step before it succeeded.
int ReadPair(std::string_view name, std::string_view token, std::int32_t& first, std::int32_t& second) {
    const std::size_t at = name.find(token);
    if (at == std::string_view::npos) return 0;
    const std::string_view rest = name.substr(at + token.size());
    if (rest.size() < 3 || !IsDigit(rest[0])) return 0;
    first = LeadingDigits(rest);
    const std::size_t x = rest.find('X');
    if (x == std::string_view::npos || x + 1 >= rest.size() || !IsDigit(rest[x + 1])) return 1;
    second = LeadingDigits(rest.substr(x + 1));
    return 2;
}

std::optional<std::string> CopyOf(std::optional<std::string_view> word) {
    if (!word) return std::nullopt;
    return std::string(*word);
}

bool ReadPartsPoint(FieldReader& in, POINT_DATA& p) {
    const auto x = in.Real();
    const auto y = in.Real();
    const auto x2 = in.Real();
    const auto y2 = in.Real();
    const auto net = in.Integer();
    const auto side = in.Integer();
    // Copies: a word lasts only until the next field is read.
    const auto name1 = CopyOf(in.Word());
    const auto name2 = CopyOf(in.Word());
    const auto pad = in.Integer();
    if (!x || !y || !x2 || !y2 || !net || !side || !name1 || !name2 || !pad) return false;
    p.Net = *net;
    p.ImportX = p.X = *x;
    p.ImportY = p.Y = *y;
    p.Side = Low16(*side);
    std::int32_t shape = *pad == 0 ? ShapeDeleted : ShapeRound;
    std::int32_t rotation = 0;
    std::int32_t halfWidth = kDefaultPadHalfSize;
    std::int32_t halfHeight = kDefaultPadHalfSize;
    if (name1->find(kPadShapeToken) != std::string_view::npos) {
        CopyTextField(p.PartsId, kNoName);
        CopyTextField(p.Contents, kNoName);
        if (ReadPair(*name1, kPadShapeToken, shape, rotation) == 2)
            ReadPair(*name2, kPadSizeToken, halfWidth, halfHeight);
    } else {
        CopyTextField(p.PartsId, *name1);
        CopyTextField(p.Contents, *name2);
    }
    p.Shape = Low16(shape);
    p.Rotation = Low16(rotation);
    p.PadHalfWidth = Low16(halfWidth);
    p.PadHalfHeight = Low16(halfHeight);
    return true;
}

bool ReadApsPoint(FieldReader& in, POINT_DATA& p) {
    const auto x = in.Real();
    const auto y = in.Real();
    const auto x2 = in.Real();
    const auto y2 = in.Real();
    const auto net = in.Integer();
    const auto side = in.Integer();
    const auto shape = in.Integer();
    const auto rotation = in.Integer();
    const auto halfWidth = in.Integer();
    const auto halfHeight = in.Integer();
    if (!x || !y || !x2 || !y2 || !net || !side || !shape || !rotation || !halfWidth || !halfHeight) return false;
    p.Net = *net;
    p.ImportX = p.X = *x;
    p.ImportY = p.Y = *y;
    p.FixtureX = *x2;
    p.FixtureY = *y2;
    p.Side = Low16(*side);
    p.Shape = Low16(*shape);
    p.Rotation = Low16(*rotation);
    p.PadHalfWidth = Low16(*halfWidth);
    p.PadHalfHeight = Low16(*halfHeight);
    return true;
}

}  // namespace

bool PointReader::Next(POINT_DATA& p) {
    FieldReader in(text_);
    if (in.AtEnd() || count_ == std::numeric_limits<std::int32_t>::max()) return false;
    p = POINT_DATA{};
    const bool complete = which_ == 1 ? ReadPartsPoint(in, p) : ReadApsPoint(in, p);
    if (!complete) return false;
    p.Chnb = count_++;
    return true;
}

std::vector<POINT_DATA> ParsePoints(std::string_view text, int which) {
    PointReader reader(which);
    reader.View(text);
    std::vector<POINT_DATA> points;
    for (POINT_DATA p; reader.Next(p);) points.push_back(p);
    return points;
}

POINT_FILE_HEADER HeaderFor(int count) {
    POINT_FILE_HEADER h;
    h.Version = PointFileVersion;
    h.Count = count;
    h.LowestChnb[0] = 0;
    h.HighestChnb[1] = count - 1;
    return h;
}

bool IsNoName(std::string_view name) { return name.find(kNoName) != std::string_view::npos; }

}  // namespace PointText
