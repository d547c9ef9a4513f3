// The board outline, the fixture nails and the nets of the TRI board view.
#include "platform/system/text/Format.h"
#include "records/FieldCopy.h"
#include "station/output/TriBoardView.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;

constexpr float kOutlineMargin = 200;   // mils around the part pins
constexpr int kOutlineCorners = 5;      // the first corner again closes the contour
constexpr double kCornerRadius = 0;
constexpr unsigned kFirstPrintable = 32;
constexpr int kNailTextLength = 3;


// The pin a nail touches: "VIA" for a point without a parts ID, the ID itself
// when it names a via, a pin or nothing ("==="), else "PIN " and the ID.
std::string NailPinText(const POINT_DATA& p) {
    const std::string_view id = FieldText(p.PartsId);
    if (id.empty()) return "VIA";
    const AnsiString head = AnsiString(std::string(id.substr(0, kNailTextLength))).UpperCase();
    if (head == "VIA" || head == "PIN" || head == "===") return std::string(id);
    return "PIN " + std::string(id);
}

// A pin that belongs to a net of the listing: on a net, no via or test
// point, and a name longer than one character.
bool CountedPin(const POINT_DATA& p) {
    const std::string_view id = FieldText(p.PartsId);
    return p.Net > 0 && id.find("VIA") == std::string_view::npos && id.find("TP") == std::string_view::npos &&
           id.size() > 1;
}

// The smallest pin count that still marks a net as a power net: the two
// largest counts always do, the third and fourth only when they reach four
// times the average pins per net.
std::size_t PowerNetCount(const std::map<std::int32_t, std::vector<const POINT_DATA*>>& nets, int allPins) {
    std::set<std::size_t, std::greater<>> distinct;
    for (const auto& [net, pins] : nets) distinct.insert(pins.size());
    std::size_t m[5] = {};
    int rank = 1;
    for (auto it = distinct.begin(); it != distinct.end() && rank <= 4; ++it) m[rank++] = *it;
    const int listed = static_cast<int>(nets.size());
    const std::size_t fourAverages = 4 * static_cast<std::size_t>(listed > 1 ? allPins / listed : 10);
    if (fourAverages > m[4]) m[4] = 0;
    else m[3] = m[4];
    if (fourAverages > m[3]) m[3] = 0;
    else m[2] = m[3];
    return m[2];
}

}  // namespace

TriExtents PartsPinExtents(int count, const POINT_DATA* points) {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < count; ++i) {
        const POINT_DATA& p = points[i];
        if (i == 0 || p.X < minX) minX = p.X;
        if (i == 0 || p.Y < minY) minY = p.Y;
        if (i == 0 || p.X > maxX) maxX = p.X;
        if (i == 0 || p.Y > maxY) maxY = p.Y;
    }
    return {TriInches(minX - kOutlineMargin), TriInches(minY - kOutlineMargin), TriInches(maxX + kOutlineMargin),
            TriInches(maxY + kOutlineMargin)};
}

TriFileOutcome WriteTriFormatFile(const AnsiString& path, int count, const POINT_DATA* parts,
                                  const std::string& stamp) {
    const TriExtents e = PartsPinExtents(count, parts);
    std::string text = Platform::Format("%24s %24s %24s\n", "Board Outline Contour", "INCH units", stamp).str();
    text += Platform::Format("%2sUser Datum  X  %6.3f,  Y  %6.3f,  Rotation   0.0\n\n", " ", e.x0, e.y0).str();
    text += Platform::Format("%4s%4s%12s%4s%6s%12s\n\n", " ", "X", " ", "Y", " ", "Radius").str();
    const double corners[kOutlineCorners][2] = {{e.x0, e.y0}, {e.x1, e.y0}, {e.x1, e.y1}, {e.x0, e.y1}, {e.x0, e.y0}};
    for (const auto& [x, y] : corners)
        text += Platform::Format("%4s%7.3f%8s%7.3f%8s%7.3f\n", " ", x, " ", y, " ", kCornerRadius).str();
    return WriteTriText(path, text);
}

TriFileOutcome WriteTriNailsFile(const AnsiString& path, int count, const POINT_DATA* aps,
                                 const TriSideMarkers& markers, const std::string& stamp) {
    const std::int32_t lastChannel = count > 0 ? aps[count - 1].Chnb : 0;
    std::string text = Platform::Format("%24s %d%c%d%24s %24s\n", "Test Fixture Nails ", count, '/', lastChannel,
                                        "Selected Drills", stamp)
                           .str();
    // The nets figure is the nail count, as the station writes it for the tester.
    text += Platform::Format("%24s %d Nails,%10d Nets %24s\n\n", " ", count, count, "INCH units").str();
    text += Platform::Format("%-12s%2s%10s%7s%5s%4s%5s%12s%20s\n\n", "Nail", "X", " Y", "Type", "Grid", "T/B", "Net",
                             "Net Name", "Virtual Pin/Via")
                .str();
    for (int i = 0; i < count; ++i) {
        const POINT_DATA& p = aps[i];
        const unsigned letter = TriGridLetter(p.Grid);
        text += Platform::Format("$%-5d%10.3f%10.3f%4d%3s%c%d%5s%3s%-5d %-12s %-20s\n", p.Chnb, TriInches(p.X),
                                 TriInches(p.Y), p.Shape, " ", letter < kFirstPrintable ? ' ' : letter,
                                 TriGridNumber(p.Grid), markers.Of(p.Side), "#", p.Net, p.Contents, NailPinText(p))
                    .str();
    }
    return WriteTriText(path, text);
}

TriFileOutcome WriteTriNetsFile(const AnsiString& path, int count, const POINT_DATA* parts,
                                const std::string& stamp) {
    std::int32_t largestNet = 0;
    // The pins of each net in array order; the map walks the nets upward.
    std::map<std::int32_t, std::vector<const POINT_DATA*>> nets;
    for (int i = 0; i < count; ++i) {
        largestNet = std::max(largestNet, parts[i].Net);
        if (CountedPin(parts[i])) nets[parts[i].Net].push_back(&parts[i]);
    }
    if (largestNet <= 0) return TriFileOutcome::NothingToWrite;

    const std::size_t power = PowerNetCount(nets, count);
    std::string text =
        Platform::Format("%15s  %15d  %5s  %32s\n", "Net Listing", static_cast<int>(nets.size()), "Nets", stamp).str();
    for (const auto& [net, pins] : nets) {
        text += Platform::Format("#%d   %s  %s\n", net, pins.size() >= power ? "(P)" : "(S)", "").str();
        for (const POINT_DATA* pin : pins) text += Platform::Format("%s\n", pin->PartsId).str();
        text += "\n";
    }
    return WriteTriText(path, text);
}
