#include "station/import/AtgAtfData.h"

#include "station/document/Form2.h"
#include "station/import/ImportedPoints.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace AtgAtfData {

namespace {

using BoardRecords::POINT_DATA;

constexpr float kMilsPerMillimetre = 39.370079f;
constexpr float kMillimetresPerTenThousandthInch = 0.0001f * 25.4f;
constexpr float kMillimetresPerMicrometre = 0.001f;
constexpr float kMillimetresPerHundredth = 0.01f;

constexpr std::string_view kInchUnit = "UNIT:INCH:10000";
constexpr std::string_view kMicrometreUnit = "UNIT:MM:1000";
constexpr std::string_view kHundredthUnit = "UNIT:MM:100";
constexpr std::string_view kStepMarker = "STEP:";
constexpr std::size_t kStepTextStart = 5;
constexpr std::string_view kDataMark = "%";
constexpr std::string_view kNoOffset = "0";

// A data line longer than this, its line end counted as one character, is
// passed over.
constexpr std::size_t kLongestDataLine = 128;
constexpr std::int16_t kPadHalfSize = 10;
constexpr std::int16_t kPadShape = 2;
constexpr std::int32_t kNoLowestChnb = 999999;
constexpr std::int32_t kNoHighestChnb = -1;
// The orientation letters a panel line carries into the copies.
constexpr int kMostOrientationCharacters = 10;
constexpr int kFirstPanel = 1;

// The lines of a text, LF ending a line and a CR before it dropped.
template <class Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!visit(line)) return;
    }
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The text before the first `separator`, and in `rest` what follows it;
// nothing when `rest` was already used up.
std::optional<std::string_view> NextPart(std::optional<std::string_view>& rest, char separator) {
    if (!rest) return std::nullopt;
    const std::size_t at = rest->find(separator);
    const std::string_view part = rest->substr(0, at);
    rest = at == std::string_view::npos ? std::nullopt : std::optional(rest->substr(at + 1));
    return part;
}

void TakePart(std::optional<std::string_view> part, std::string& into) {
    if (part && !Trimmed(*part).empty()) into = std::string(Trimmed(*part));
}

float MilsPerUnit(std::string_view line, float current) {
    if (Contains(line, kInchUnit)) return kMilsPerMillimetre * kMillimetresPerTenThousandthInch;
    if (Contains(line, kMicrometreUnit)) return kMilsPerMillimetre * kMillimetresPerMicrometre;
    if (Contains(line, kHundredthUnit)) return kMilsPerMillimetre * kMillimetresPerHundredth;
    return current;
}

// A step count the whole of whose text is a number; any other text counts
// no panel, so that nothing repeats without end.
double CountOf(const std::string& text) {
    double count = 0;
    const char* const end = text.data() + text.size();
    const auto [next, ec] = std::from_chars(text.data(), end, count);
    if (ec != std::errc{} || next != end || !std::isfinite(count)) return 0;
    return count;
}

float Offset(const std::string& text) { return static_cast<float>(ImportedPoints::LeadingReal(text)); }

// The number after the first `letter` of a line, if the line holds one.
std::optional<std::string_view> AfterLetter(std::string_view line, char letter) {
    const std::size_t at = line.find(letter);
    if (at == std::string_view::npos) return std::nullopt;
    return line.substr(at + 1);
}

bool StartsWithDigit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

std::string UpperCased(std::string_view line) {
    std::string upper(line);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// What carries over from one data line to the next.
struct ReadState {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t channel = 0;
    std::int32_t net = 1;
    std::int32_t lastAtNet = 0;
};

POINT_DATA PointOfLine(std::string_view line, ReadState& state, float milsPerUnit) {
    if (const auto x = AfterLetter(line, 'X')) state.x = ImportedPoints::LeadingInt(*x);
    if (const auto y = AfterLetter(line, 'Y')) state.y = ImportedPoints::LeadingInt(*y);
    const auto channel = AfterLetter(line, 'I');
    state.channel = channel && StartsWithDigit(*channel) ? ImportedPoints::LeadingInt(*channel) : state.channel + 1;
    if (const auto at = AfterLetter(line, '@')) {
        const std::int32_t net = ImportedPoints::LeadingInt(*at);
        state.lastAtNet = net != 0 ? net : state.lastAtNet + 1;
        state.net = state.lastAtNet;
    }
    std::int16_t side = BoardRecords::PointSideBoth;
    if (const auto v = AfterLetter(line, 'V'))
        side = !v->empty() && v->front() == '1' ? BoardRecords::PointSideTop : BoardRecords::PointSideBottom;

    POINT_DATA p;
    p.Chnb = state.channel;
    p.Net = state.net;
    p.X = p.ImportX = p.FixtureX = static_cast<float>(state.x) * milsPerUnit;
    p.Y = p.ImportY = p.FixtureY = static_cast<float>(state.y) * milsPerUnit;
    p.PadHalfWidth = kPadHalfSize;
    p.PadHalfHeight = kPadHalfSize;
    p.Shape = kPadShape;
    p.Side = side;
    return p;
}

void WidenRange(FirstPanel& panel, int side, std::int32_t channel) {
    panel.lowestChnb[side] = std::min(panel.lowestChnb[side], channel);
    panel.highestChnb[side] = std::max(panel.highestChnb[side], channel);
}

bool Mirrored(const AnsiString& orientation) {
    const std::string& text = orientation.str();
    return Contains(text, "XO") || Contains(text, "YO");
}

std::int16_t OtherSide(std::int16_t side) {
    if (side == BoardRecords::PointSideTop) return BoardRecords::PointSideBottom;
    if (side == BoardRecords::PointSideBottom) return BoardRecords::PointSideTop;
    return side;
}

}  // namespace

StepLine ReadStepLine(std::string_view afterStep) {
    StepLine step;
    std::optional<std::string_view> rest = afterStep;
    TakePart(NextPart(rest, ':'), step.count);
    if (const auto orientation = NextPart(rest, ':'); orientation && !Trimmed(*orientation).empty())
        step.orientation = AnsiString(std::string(*orientation));
    std::optional<std::string_view> start = NextPart(rest, ':');
    TakePart(NextPart(start, ','), step.x0);
    TakePart(NextPart(start, ','), step.y0);
    std::optional<std::string_view> stride = NextPart(rest, ':');
    TakePart(NextPart(stride, ','), step.dx);
    TakePart(NextPart(stride, ','), step.dy);
    return step;
}

Head ReadHead(std::string_view text) {
    Head head;
    head.milsPerUnit = kMilsPerMillimetre * kMillimetresPerHundredth;
    ForEachLine(text, [&](std::string_view line) {
        if (Trimmed(line) == kDataMark) return false;
        head.milsPerUnit = MilsPerUnit(line, head.milsPerUnit);
        if (Contains(line, kStepMarker)) head.steps.push_back(ReadStepLine(line.substr(std::min(line.size(), kStepTextStart))));
        return true;
    });
    return head;
}

FirstPanel ReadPoints(std::string_view text, float milsPerUnit) {
    FirstPanel panel{{}, {kNoLowestChnb, kNoLowestChnb}, {kNoHighestChnb, kNoHighestChnb}};
    ReadState state;
    bool inData = false;
    ForEachLine(text, [&](std::string_view line) {
        if (line.size() + 1 > kLongestDataLine) return true;
        line = line.substr(0, line.find('\r'));
        if (!inData) inData = !line.empty() && line.front() == kDataMark.front();
        if (!inData) return true;
        const std::string upper = UpperCased(line);
        if (!Contains(upper, "X") && !Contains(upper, "Y")) return true;
        const POINT_DATA p = PointOfLine(upper, state, milsPerUnit);
        if (p.Side == BoardRecords::PointSideBoth) {
            WidenRange(panel, BoardRecords::PointSideTop, p.Chnb);
            WidenRange(panel, BoardRecords::PointSideBottom, p.Chnb);
        } else {
            WidenRange(panel, p.Side, p.Chnb);
        }
        panel.points.push_back(p);
        return true;
    });
    return panel;
}

std::vector<PanelEntry> PanelsOf(const Head& head) {
    std::vector<PanelEntry> panels;
    int number = kFirstPanel;
    const float unit = head.milsPerUnit;
    for (const StepLine& step : head.steps) {
        float x = Offset(step.x0);
        float y = Offset(step.y0);
        if (step.x0 != kNoOffset || step.y0 != kNoOffset)
            panels.push_back({++number, x * unit, y * unit, step.orientation});
        const double count = CountOf(step.count);
        if (step.dx == kNoOffset && step.dy == kNoOffset) continue;
        for (int k = 1; k < count; ++k) {
            x += Offset(step.dx);
            y += Offset(step.dy);
            panels.push_back({++number, x * unit, y * unit, step.orientation});
        }
    }
    return panels;
}

std::vector<POINT_DATA> PanelCopies(const std::vector<POINT_DATA>& points, const std::vector<PanelEntry>& panels) {
    std::vector<POINT_DATA> copies;
    copies.reserve(points.size() * (panels.size() + 1));
    copies.insert(copies.end(), points.begin(), points.end());
    for (const PanelEntry& panel : panels) {
        const AnsiString orientation = panel.orientation.SubString(1, kMostOrientationCharacters).Trim();
        const bool mirrored = Mirrored(orientation);
        for (POINT_DATA p : points) {
            if (mirrored) p.Side = OtherSide(p.Side);
            if (panel.number > kFirstPanel) {
                TForm2::ApplyPanelOrientation(p.X, p.Y, false, orientation, panel.x, panel.y);
                p.ImportX = p.FixtureX = p.X;
                p.ImportY = p.FixtureY = p.Y;
            }
            copies.push_back(p);
        }
    }
    return copies;
}

PanelBox BoxOf(const std::vector<POINT_DATA>& points) {
    if (points.empty()) return kNoPointsPanelBox;
    PanelBox box{{points[0].X, points[0].Y}, {points[0].X, points[0].Y}};
    for (const POINT_DATA& p : points) {
        box.min.x = std::min(box.min.x, p.X);
        box.min.y = std::min(box.min.y, p.Y);
        box.max.x = std::max(box.max.x, p.X);
        box.max.y = std::max(box.max.y, p.Y);
    }
    return box;
}

}  // namespace AtgAtfData
