/*
 * Turns the lines of a point list into points in mils and works out where each panel's copies lie.
 * HeadLines gathers the unit and the step rows; PointLines, built with that unit, makes points and
 * carries coordinates, channel and net from one line to the next, so lines must come in file
 * order. StepBeyondTheMostPoints then limits the panel count by the same rules PanelWalk uses to
 * hand out panels one by one. PanelPlacement puts a point into a panel, and PointBox grows around
 * whatever points it is given.
 */
#include "station/import/AtgAtfData.h"

#include "platform/system/locale/CLocale.h"
#include "station/document/Form2.h"
#include "station/import/ImportedPoints.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace AtgAtfData {

namespace {

using BoardRecords::POINT_DATA;
using ImportedPoints::kPadHalfSize;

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

constexpr std::int16_t kPadShape = 2;
// A side that gets no point keeps these two values, the lowest above the highest.
constexpr std::int32_t kNoLowestChnb = 999999;
constexpr std::int32_t kNoHighestChnb = -1;
constexpr std::int32_t kLargestNumber = std::numeric_limits<std::int32_t>::max();
// The orientation letters a panel line carries into the copies.
constexpr int kMostOrientationCharacters = 10;
constexpr int kFirstPanel = 1;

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
    // A separator at the very end leaves an empty rest, not nothing: "a:" gives "a", then an empty
    // part, then nullopt.
    rest = at == std::string_view::npos ? std::nullopt : std::optional(rest->substr(at + 1));
    return part;
}

// A missing or blank part leaves the default in `into`, so a short step line still has every field
// set.
void TakePart(std::optional<std::string_view> part, std::string& into) {
    if (part && !Trimmed(*part).empty()) into = std::string(Trimmed(*part));
}

float MilsPerUnit(std::string_view line, float current) {
    if (Contains(line, kInchUnit)) return kMilsPerMillimetre * kMillimetresPerTenThousandthInch;
    // Tested before the hundredths, because "UNIT:MM:1000" also contains "UNIT:MM:100" and would
    // be read ten times too large.
    if (Contains(line, kMicrometreUnit)) return kMilsPerMillimetre * kMillimetresPerMicrometre;
    if (Contains(line, kHundredthUnit)) return kMilsPerMillimetre * kMillimetresPerHundredth;
    return current;
}

// How many panels a row's count places after its first position: the
// steps k = 1, 2, ... while k is less than the count. A count whose text
// is not wholly a number places none, so that nothing repeats without end;
// one beyond the most points an import makes is refused.
struct RowSteps {
    std::int64_t steps = 0;
    bool beyond = false;
};

RowSteps StepsOf(const std::string& text) {
    double count = 0;
    const char* const end = text.data() + text.size();
    const auto [next, ec] = std::from_chars(text.data(), end, count);
    if (next != end || (ec != std::errc{} && ec != std::errc::result_out_of_range)) return {};
    // Out of range is either beyond every double or too close to 0 for one:
    // the C library tells which.
    if (ec == std::errc::result_out_of_range) count = ::strtod_l(text.c_str(), nullptr, Platform::ClassicLocale());
    // NaN makes both comparisons false and would reach the integer cast, which is undefined for
    // it.
    if (std::isnan(count) || count <= 1) return {};
    if (count > static_cast<double>(kMostImportedPoints)) return {0, true};
    // The steps k below the count: 3 gives 2 steps, and 2.5 rounds up to 3 and gives 2 as well.
    // The limit above keeps the cast in range.
    return {static_cast<std::int64_t>(std::ceil(count)) - 1, false};
}

// A row that starts at 0,0 begins on panel 1, which exists already, so its start places no further
// panel. The texts are compared, not the values: "0.0" does place one.
bool PlacesRowStart(const StepLine& step) { return step.x0 != kNoOffset || step.y0 != kNoOffset; }
bool Strides(const StepLine& step) { return step.dx != kNoOffset || step.dy != kNoOffset; }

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

// Parts are split at ':' and the two pairs again at ','. From "3:O:0,500:1000,0" come count 3,
// orientation O, start 0,500 and stride 1000,0.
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

HeadLines::HeadLines() { head_.milsPerUnit = kMilsPerMillimetre * kMillimetresPerHundredth; }

bool HeadLines::Read(std::string_view line) {
    if (Trimmed(line) == kDataMark) return false;
    head_.milsPerUnit = MilsPerUnit(line, head_.milsPerUnit);
    if (Contains(line, kStepMarker)) {
        head_.steps.push_back(ReadStepLine(line.substr(std::min(line.size(), kStepTextStart))));
        head_.steps.back().text = line.substr(0, kShownLine);
    }
    return true;
}

const StepLine* StepBeyondTheMostPoints(const Head& head, std::int64_t points) {
    // Panel 1 with the panels so far: panels * points stays within the most
    // points exactly when panels stays within this.
    const std::int64_t mostPanels = kMostImportedPoints / std::max<std::int64_t>(points, 1);
    // Panel 1 is counted from the start. With 4,000,000 points at most 2 panels fit, so a striding
    // row of count 3 from 0,0 reaches 1 + 2 = 3 and is refused.
    std::int64_t panels = 1;
    for (const StepLine& step : head.steps) {
        const RowSteps row = StepsOf(step.count);
        if (row.beyond) return &step;
        // Must count as PanelWalk::Next places, or the limit would not match the copies made. Each
        // row adds at most the point limit and the sum is checked every time, so it cannot
        // overflow.
        panels += (PlacesRowStart(step) ? 1 : 0) + (Strides(step) ? row.steps : 0);
        if (panels > mostPanels) return &step;
    }
    return nullptr;
}

PanelEntry FirstPanel() { return {kFirstPanel, 0, 0, "O"}; }

PointLines::PointLines(float milsPerUnit)
    : lowestChnb{kNoLowestChnb, kNoLowestChnb}, highestChnb{kNoHighestChnb, kNoHighestChnb},
      milsPerUnit_(milsPerUnit) {}

void PointLines::Widen(int side, std::int32_t channel) {
    lowestChnb[side] = std::min(lowestChnb[side], channel);
    highestChnb[side] = std::max(highestChnb[side], channel);
}

PointLines::Outcome PointLines::Read(std::string_view line, std::size_t length, POINT_DATA& p) {
    // With the line end counted, 127 characters are the longest line read. A longer one changes no
    // state, so it neither opens the data nor advances the channel.
    if (length + 1 > kLongestDataLine) return Outcome::NoPoint;
    line = line.substr(0, line.find('\r'));
    if (!inData_) inData_ = !line.empty() && line.front() == kDataMark.front();
    if (!inData_) return Outcome::NoPoint;
    const std::string upper = UpperCased(line);
    if (!Contains(upper, "X") && !Contains(upper, "Y")) return Outcome::NoPoint;

    // A letter the line lacks keeps its last value: "X100Y200" followed by "X150" gives 150,200.
    if (const auto x = AfterLetter(upper, 'X')) state_.x = ImportedPoints::LeadingInt(*x);
    if (const auto y = AfterLetter(upper, 'Y')) state_.y = ImportedPoints::LeadingInt(*y);
    const auto channel = AfterLetter(upper, 'I');
    if (channel && StartsWithDigit(*channel)) {
        const auto given = ImportedPoints::LeadingInt32(*channel);
        if (!given) return Outcome::OutOfRange;
        state_.channel = *given;
    } else {
        // Checked before counting on, since signed overflow is undefined. After "I100" a line
        // without a number gets 101; when the very first point has none, it gets 1.
        if (state_.channel == kLargestNumber) return Outcome::OutOfRange;
        ++state_.channel;
    }
    if (const auto at = AfterLetter(upper, '@')) {
        const auto net = ImportedPoints::LeadingInt32(*at);
        if (!net || (*net == 0 && state_.lastAtNet == kLargestNumber)) return Outcome::OutOfRange;
        // A net of 0 asks for the next one: after "@7", "@0" gives 8. A line without '@' stays on
        // the current net, which is 1 at the start.
        state_.lastAtNet = *net != 0 ? *net : state_.lastAtNet + 1;
        state_.net = state_.lastAtNet;
    }
    std::int16_t side = BoardRecords::PointSideBoth;
    if (const auto v = AfterLetter(upper, 'V'))
        side = !v->empty() && v->front() == '1' ? BoardRecords::PointSideTop : BoardRecords::PointSideBottom;

    p = POINT_DATA{};
    p.Chnb = state_.channel;
    p.Net = state_.net;
    p.X = p.ImportX = p.FixtureX = static_cast<float>(state_.x) * milsPerUnit_;
    p.Y = p.ImportY = p.FixtureY = static_cast<float>(state_.y) * milsPerUnit_;
    p.PadHalfWidth = kPadHalfSize;
    p.PadHalfHeight = kPadHalfSize;
    p.Shape = kPadShape;
    p.Side = side;
    if (side == BoardRecords::PointSideBoth) {
        Widen(BoardRecords::PointSideTop, p.Chnb);
        Widen(BoardRecords::PointSideBottom, p.Chnb);
    } else {
        Widen(side, p.Chnb);
    }
    return Outcome::Point;
}

// Resumes where the last call stopped: step_, rowStarted_ and stepsLeft_ hold the place between
// calls. In file units, count 3 with start 0,500 and stride 1000,0 gives panels 2, 3 and 4 at x 0,
// 1000 and 2000; with start 0,0 only the last two positions are given.
bool PanelWalk::Next(PanelEntry& panel) {
    const float unit = head_.milsPerUnit;
    while (step_ < head_.steps.size()) {
        const StepLine& step = head_.steps[step_];
        if (!rowStarted_) {
            rowStarted_ = true;
            x_ = Offset(step.x0);
            y_ = Offset(step.y0);
            dx_ = Offset(step.dx);
            dy_ = Offset(step.dy);
            stepsLeft_ = Strides(step) ? StepsOf(step.count).steps : 0;
            if (PlacesRowStart(step)) {
                panel = {++number_, x_ * unit, y_ * unit, step.orientation};
                return true;
            }
        }
        if (stepsLeft_ > 0) {
            --stepsLeft_;
            x_ += dx_;
            y_ += dy_;
            panel = {++number_, x_ * unit, y_ * unit, step.orientation};
            return true;
        }
        ++step_;
        rowStarted_ = false;
    }
    return false;
}

PanelPlacement::PanelPlacement(const PanelEntry& panel) : panel_(panel) {
    // The mirroring is decided from the shortened text, so letters past the tenth character have
    // no effect.
    panel_.orientation = panel.orientation.SubString(1, kMostOrientationCharacters).Trim();
    mirrored_ = Mirrored(panel_.orientation);
}

POINT_DATA PanelPlacement::Place(POINT_DATA p) const {
    if (mirrored_) p.Side = OtherSide(p.Side);
    if (panel_.number > kFirstPanel) {
        TForm2::ApplyPanelOrientation(p.X, p.Y, false, panel_.orientation, panel_.x, panel_.y);
        // The turn is given only X and Y, so the other two pairs must be set again to stay equal
        // to them, as PointLines::Read left them.
        p.ImportX = p.FixtureX = p.X;
        p.ImportY = p.FixtureY = p.Y;
    }
    return p;
}

void PointBox::Add(float x, float y) {
    if (empty_) {
        // The first point sets both corners; widening the zeroed box instead would pull the origin
        // in.
        box_ = {{x, y}, {x, y}};
        empty_ = false;
        return;
    }
    box_.min.x = std::min(box_.min.x, x);
    box_.min.y = std::min(box_.min.y, y);
    box_.max.x = std::max(box_.max.x, x);
    box_.max.y = std::max(box_.max.y, y);
}

}  // namespace AtgAtfData
