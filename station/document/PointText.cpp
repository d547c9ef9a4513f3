/*
 * Turns intermediate point text into point records held in memory, and supplies the file header
 * that belongs to them. ParsePoints moves one FieldReader through the text and hands it to the
 * parts or the APS reader, which takes its fields strictly in order. The reader's position is the
 * only state the steps share, so a field read out of turn would shift those after it. A record is
 * filled only after its whole set of fields has been read, and the first incomplete one ends the
 * parse.
 */
#include "station/document/PointText.h"

#include "station/document/FieldCopy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace PointText {

using namespace BoardRecords;

namespace {

constexpr std::string_view kNoName = "===";
constexpr std::string_view kPadShapeToken = "FIGDEG:=";
constexpr std::string_view kPadSizeToken = "WH:=";
// Used for both half sizes when a parts line carries no readable size.
constexpr std::int16_t kDefaultPadHalfSize = 10;
// Nine one-character fields, their blanks and a line end.
constexpr std::size_t kShortestPointText = 18;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The fields of the text as the C library's stream conversions take them:
// a number reads the longest number at the start of what is left.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    // Skips blanks first, so that a final line end counts as the end of the text and not as the
    // start of a partial point.
    bool AtEnd() {
        SkipBlanks();
        return at_ >= text_.size();
    }

    // On failure the position stays at the start of the field. A number ends where its characters
    // do, not at a blank: "12abc" gives 12 and leaves "abc" for the next field.
    std::optional<float> Real() {
        SkipBlanks();
        std::size_t at = at_;
        if (at < text_.size() && text_[at] == '+') ++at;   // from_chars takes no plus
        float value = 0;
        const auto [end, ec] = std::from_chars(text_.data() + at, text_.data() + text_.size(), value);
        if (end == text_.data() + at) return std::nullopt;
        // Beyond float, "inf" and "nan" are no position.
        if (ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
        at_ = static_cast<std::size_t>(end - text_.data());
        return value;
    }

    // Stops at a decimal point: "1.5" gives 1 and leaves ".5" to be read as the next field.
    std::optional<std::int32_t> Integer() {
        SkipBlanks();
        std::size_t at = at_;
        if (at < text_.size() && text_[at] == '+') ++at;
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(text_.data() + at, text_.data() + text_.size(), value);
        if (end == text_.data() + at) return std::nullopt;
        if (ec != std::errc{}) return std::nullopt;         // beyond int32
        at_ = static_cast<std::size_t>(end - text_.data());
        return value;
    }

    // The result is a view into the text, valid only as long as the text is; the parts reader
    // copies it into the record.
    std::optional<std::string_view> Word() {
        SkipBlanks();
        const std::size_t start = at_;
        while (at_ < text_.size() && !IsBlank(text_[at_])) ++at_;
        if (at_ == start) return std::nullopt;
        return text_.substr(start, at_ - start);
    }

private:
    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Keeps the low 16 bits without clamping: 65535 becomes -1 and 65536 becomes 0.
std::int16_t Low16(std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

// The leading digits of `s` as a number, saturated.
std::int32_t LeadingDigits(std::string_view s) {
    // Wider than the result because the step before the clamp can reach 2147483647 * 10 + 9,
    // beyond int32.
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
    // A rest such as "3X" is too short and leaves both results untouched; "12X" passes here and
    // sets only the first.
    if (rest.size() < 3 || !IsDigit(rest[0])) return 0;
    first = LeadingDigits(rest);
    const std::size_t x = rest.find('X');
    if (x == std::string_view::npos || x + 1 >= rest.size() || !IsDigit(rest[x + 1])) return 1;
    second = LeadingDigits(rest.substr(x + 1));
    return 2;
}

// The second position must be present and readable, but the parts form does not store it.
bool ReadPartsPoint(FieldReader& in, POINT_DATA& p) {
    const auto x = in.Real();
    const auto y = in.Real();
    const auto x2 = in.Real();
    const auto y2 = in.Real();
    const auto net = in.Integer();
    const auto side = in.Integer();
    const auto name1 = in.Word();
    const auto name2 = in.Word();
    const auto pad = in.Integer();
    if (!x || !y || !x2 || !y2 || !net || !side || !name1 || !name2 || !pad) return false;
    p.Net = *net;
    p.ImportX = p.X = *x;
    p.ImportY = p.Y = *y;
    p.Side = Low16(*side);
    // A pad field of 0 marks the point deleted, but a shape read from name1 below replaces this
    // choice.
    std::int32_t shape = *pad == 0 ? ShapeDeleted : ShapeRound;
    std::int32_t rotation = 0;
    std::int32_t halfWidth = kDefaultPadHalfSize;
    std::int32_t halfHeight = kDefaultPadHalfSize;
    // Here the names carry pad data: "FIGDEG:=3X90" with "WH:=20X30" gives shape 3, rotation 90
    // and half sizes 20 and 30. Both stored names become "===", which IsNoName recognises. The
    // size is read only when shape and rotation were both found; otherwise the half sizes stay 10.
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

// Unlike the parts form, the second position is kept, as the fixture position, and the pad values
// are plain numbers. The names are not set.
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

std::vector<POINT_DATA> ParsePoints(std::string_view text, int which) {
    std::vector<POINT_DATA> points;
    // One point a line as the text is written: room for them at once, but
    // never for more than the text could hold.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    // A text of 1,000,000 bare line ends reserves 55,556 records, not 1,000,001.
    points.reserve(std::min(lines, text.size() / kShortestPointText + 1));
    FieldReader in(text);
    // The limit keeps the channel number below within int32.
    while (!in.AtEnd() && points.size() < static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        POINT_DATA p;
        const bool complete = which == 1 ? ReadPartsPoint(in, p) : ReadApsPoint(in, p);
        // The points before the incomplete one are returned, with no sign to the caller that the
        // text went on.
        if (!complete) break;
        p.Chnb = static_cast<std::int32_t>(points.size());
        points.push_back(p);
    }
    return points;
}

// A count of 0 gives a highest channel of -1; the file conversion writes such a header first and
// replaces it once the count is known.
POINT_FILE_HEADER HeaderFor(int count) {
    POINT_FILE_HEADER h;
    h.Version = PointFileVersion;
    h.Count = count;
    h.LowestChnb[0] = 0;
    h.HighestChnb[1] = count - 1;
    return h;
}

// The mark counts anywhere in the name: "R===1" is no name, while "==" is one.
bool IsNoName(std::string_view name) { return name.find(kNoName) != std::string_view::npos; }

}  // namespace PointText
