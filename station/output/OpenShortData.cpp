// The parts of the open and short test data that touch no window: the
// coordinate text, the parts ID split, the pins of a net and the statistic.
#include "station/output/OpenShortData.h"

#include "platform/system/text/Format.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Pin positions are held in mils; the test data are in millimetres.
constexpr float kMillimetresPerMil = 0.0254f;

std::string Digits(double whole) { return std::to_string(static_cast<long long>(whole)); }

std::string_view PartsIdOf(const BoardRecords::POINT_DATA& pin) {
    return {pin.PartsId, strnlen(pin.PartsId, sizeof pin.PartsId)};
}

}  // namespace

void SplitPartsId(std::string_view text, AnsiString& part, AnsiString& pin) {
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        part = AnsiString(text);
        pin = AnsiString();
        return;
    }
    part = AnsiString(text.substr(0, dash));
    pin = AnsiString(text.substr(dash + 1));
}

// The integer part rides on 10^I and the fraction on 1 so that both keep
// their leading zeros; the first digit of each is then dropped.
bool FormatTestCoordinate(int integerDigits, int fractionDigits, AnsiString& text, float value) {
    const double scale = std::pow(10.0, integerDigits);
    const double fractionScale = std::pow(10.0, fractionDigits);
    const double v = std::fabs(static_cast<double>(value));
    const bool fits = v < scale;
    std::string out = value >= 0 ? "+" : "-";
    if (!fits) {
        // Only the last digits are kept; the caller gives up on the value.
        const double lastDigits = std::isfinite(v) ? std::fmod(std::trunc(v), scale) : 0.0;
        out += Digits(lastDigits + scale).substr(1);
        out += std::string(static_cast<std::size_t>(std::max(fractionDigits, 0)), '0');
        text = AnsiString(out);
        return false;
    }
    const double d = v + scale + 0.5 / fractionScale;
    const double n = std::trunc(d);
    out += Digits(n).substr(1);
    out += Digits(std::trunc((d - n + 1) * fractionScale)).substr(1);
    text = AnsiString(out);
    return true;
}

namespace OpenShortData {

SideNets::SideNets(const POINT_DATA* pins, int count, int side) : pins_(pins) {
    for (int i = 0; i < count; ++i)
        if (pins[i].Side == side) byNet_.emplace_back(pins[i].Net, i);
    std::sort(byNet_.begin(), byNet_.end());
}

std::vector<int> SideNets::PinsOf(std::int32_t net) const {
    std::vector<int> found;
    auto it = std::lower_bound(byNet_.begin(), byNet_.end(), std::pair<std::int32_t, int>(net, -1));
    for (; it != byNet_.end() && it->first == net; ++it) found.push_back(it->second);
    return found;
}

int SideNets::FirstPin(std::int32_t net) const {
    const auto it = std::lower_bound(byNet_.begin(), byNet_.end(), std::pair<std::int32_t, int>(net, -1));
    return it != byNet_.end() && it->first == net ? it->second : -1;
}

int SideNets::FirstPlacedPin(std::int32_t net) const {
    auto it = std::lower_bound(byNet_.begin(), byNet_.end(), std::pair<std::int32_t, int>(net, -1));
    for (; it != byNet_.end() && it->first == net; ++it) {
        const POINT_DATA& pin = pins_[it->second];
        if (pin.X != 0 || pin.Y != 0) return it->second;
    }
    return -1;
}

bool TestLine(const POINT_DATA& a, const POINT_DATA& b, std::string& line) {
    AnsiString partA, pinA, partB, pinB;
    SplitPartsId(PartsIdOf(a), partA, pinA);
    SplitPartsId(PartsIdOf(b), partB, pinB);
    line = Platform::Format("%s-%s %s-%s * * * ", partA, partB, pinA, pinB).str();
    const float coordinates[] = {a.X, a.Y, b.X, b.Y};
    for (std::size_t i = 0; i < std::size(coordinates); ++i) {
        AnsiString text;
        if (!FormatTestCoordinate(kIntegerDigits, kFractionDigits, text, coordinates[i] * kMillimetresPerMil))
            return false;
        line += text.str();
        line += i + 1 < std::size(coordinates) ? " " : "\r\n";
    }
    return true;
}

std::string StatisticReport(const POINT_DATA* pins, int count, std::int32_t lastNet) {
    // Which nets 1..N carry a pin; nets outside are no net of the board.
    std::vector<std::int32_t> carried;
    for (int i = 0; i < count; ++i)
        if (pins[i].Net >= 1 && pins[i].Net <= lastNet) carried.push_back(pins[i].Net);
    std::sort(carried.begin(), carried.end());
    carried.erase(std::unique(carried.begin(), carried.end()), carried.end());

    constexpr int kEntriesPerLine = 5;
    std::string text = Platform::Format("Last Net ID := %d\r\n", lastNet).str();
    text += "No Part Net ID : ";
    std::int64_t listed = 0;
    auto next = carried.begin();
    for (std::int64_t net = 1; net <= lastNet; ++net) {
        if (next != carried.end() && *next == net) {
            ++next;
            continue;
        }
        if (listed % kEntriesPerLine == 0) text += "\r\n";
        text += Platform::Format("%6d,", static_cast<int>(net)).str();
        ++listed;
    }
    text += Platform::Format("\r\n\r\nNumber of No Part Net := %d\r\n", static_cast<int>(listed)).str();
    // A board without nets has no share to give.
    const float rate = lastNet > 0 ? static_cast<float>(lastNet - listed) / static_cast<float>(lastNet) * 100.0f : 0.0f;
    text += Platform::Format("Net Testable Rate := %.3f%%\r\n", rate).str();
    return text;
}

}  // namespace OpenShortData
