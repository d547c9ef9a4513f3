/*
 * Reads the texts of a board set and writes them as one sectioned text. The outline comes first:
 * its box gives the Placement that pins and nails pass through, turning inches into shifted mils
 * and mirroring the top side. Parts and pins fill two flat lists tied by index, and a section's
 * items are collected before they are written, because its count stands ahead of them. Nails are
 * read before the pins go out, though they are written last, since a pin gets its net through its
 * nail number.
 */
#include "station/import/AscBoardText.h"

#include "platform/system/text/Blanks.h"
#include "station/import/ImportedPoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using ImportedPoints::LeadingInt;
using ImportedPoints::LeadingReal;

constexpr std::size_t kMaxTokens = 16;
constexpr double kMilsPerInch = 1000;
constexpr int kNailTableSize = 9000;
// A part's box before its first pin.
constexpr double kEmptyBoxMin = 100000, kEmptyBoxMax = -100000;
// The pin line's fields: X, Y and the nail number.
constexpr std::size_t kPinX = 2, kPinY = 3, kPinNail = 6, kPinFieldsNeeded = 4;

enum Side : int { NoSide = 0, TopSide = 1, BottomSide = 2 };

// The views point into `text`, which must outlive them. A CR stays at the end of its line, and a
// final LF adds no empty line: "a\r\nb\n" gives "a\r" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without the npos case, end + 1 would wrap to 0 and the last line would be cut again
        // without end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        lines.push_back(line);
    }
    return lines;
}

// Controls count as blanks; tokens the line lacks are empty.
std::array<std::string_view, kMaxTokens> Tokens(std::string_view line) {
    std::array<std::string_view, kMaxTokens> tokens{};
    std::size_t at = 0;
    for (std::size_t n = 0; n < kMaxTokens; ++n) {
        while (at < line.size() && Platform::IsBlankOrControl(line[at])) ++at;
        if (at == line.size()) break;
        const std::size_t start = at;
        while (at < line.size() && !Platform::IsBlankOrControl(line[at])) ++at;
        tokens[n] = line.substr(start, at - start);
    }
    return tokens;
}

// Pin lines split at blanks only: a tab stays inside its field.
std::vector<std::string_view> BlankFields(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && line[at] == ' ') ++at;
        if (at == line.size()) break;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ') ++at;
        fields.push_back(line.substr(start, at - start));
    }
    return fields;
}

// Drops the mark ahead of a number, such as '#' or '$'. The empty test matters because substr(1)
// throws on an empty view.
std::string_view WithoutFirst(std::string_view token) { return token.empty() ? token : token.substr(1); }

bool Contains(std::string_view line, std::string_view part) { return line.find(part) != std::string_view::npos; }

std::string Mils(double value) { return std::to_string(std::lround(value)); }

// The origin shift and the mirror line of the outline.
struct Placement {
    // Shifts are zero or negative, so subtracting one moves items up: with shiftX -500, 1.2 inches
    // becomes 1200 + 500 = 1700.
    double shiftX = 0, shiftY = 0, mirror = 0;

    double X(double inches) const { return inches * kMilsPerInch - shiftX; }
    double Y(double inches, int side) const {
        const double y = inches * kMilsPerInch - shiftY;
        // Reflection about the mirror line: with mirror 1000, a top-side y of 300 becomes 1700.
        // Other sides pass unchanged.
        return side == TopSide ? 2 * mirror - y : y;
    }
};

Placement PlacementOf(const std::optional<std::string>& format) {
    Placement placement;
    if (!format) return placement;
    bool started = false, any = false;
    double minX = 0, minY = 0, maxY = 0;
    for (const std::string_view line : Lines(*format)) {
        const auto t = Tokens(line);
        if (!started) {
            // The heading line only starts the reading; outline points are taken from the line
            // after it.
            started = t[0] == "X" || t[1] == "Y";
            continue;
        }
        if (t[0].empty() || t[1].empty()) continue;
        const double x = LeadingReal(t[0]) * kMilsPerInch, y = LeadingReal(t[1]) * kMilsPerInch;
        minX = any ? std::min(minX, x) : x;
        minY = any ? std::min(minY, y) : y;
        maxY = any ? std::max(maxY, y) : y;
        any = true;
    }
    if (!any) return placement;
    // Only a negative minimum shifts the board; an outline that starts at 200 stays there.
    placement.shiftX = minX < 0 ? minX : 0;
    placement.shiftY = minY < 0 ? minY : 0;
    // Middle of the outline after the shift: Y from -500 to 1500 becomes 0 to 2000, so the mirror
    // is 1000 and the board keeps its extent when turned.
    placement.mirror = ((minY - placement.shiftY) + (maxY - placement.shiftY)) / 2;
    return placement;
}

void Put(std::string& out, const std::string& line) {
    out += line;
    out += "\r\n";
}

void PutNets(std::string& out, const std::string& nets) {
    std::vector<std::string> lines;
    for (const std::string_view line : Lines(nets)) {
        if (line.empty() || line[0] != '#') continue;
        const auto t = Tokens(line);
        lines.push_back(std::to_string(LeadingInt(WithoutFirst(t[0]))) + " " +
                        (t[2].empty() ? std::string(" ") : std::string(t[2])));
    }
    Put(out, "NETS: " + std::to_string(lines.size()));
    for (const std::string& line : lines) Put(out, line);
}

struct Pin {
    double x, y;
    std::int32_t nail;
    bool hasNail;
    int side;
};

// The box starts reversed so that the first pin's min and max take hold; a part without pins is
// written with these starting limits. firstPin counts from 0 in the shared pin list, and the
// part's pins run up to the next part's firstPin.
struct Part {
    std::string name;
    double minX = kEmptyBoxMin, minY = kEmptyBoxMin, maxX = kEmptyBoxMax, maxY = kEmptyBoxMax;
    std::size_t firstPin = 0;
    int side = NoSide;
};

void ReadPins(const std::string& text, const Placement& placement, std::vector<Part>& parts, std::vector<Pin>& pins) {
    for (const std::string_view line : Lines(text)) {
        if (line.empty() || line[0] == '\r') continue;
        // Every line holding "Part" ends here, so one without parentheses opens no part and is not
        // mistaken for a pin.
        if (Contains(line, "Part")) {
            if (!Contains(line, "(") || !Contains(line, ")")) continue;
            Part part;
            part.name = std::string(Tokens(line)[1]);
            part.side = Contains(line, "(T)") ? TopSide : Contains(line, "(B)") ? BottomSide : NoSide;
            part.firstPin = pins.size();
            parts.push_back(part);
            continue;
        }
        if (parts.empty()) continue;
        const auto fields = BlankFields(line);
        // Four fields make a pin; the nail number is the seventh, so a line of four to six fields
        // gives a pin without a nail.
        if (fields.size() < kPinFieldsNeeded) continue;
        Part& part = parts.back();
        Pin pin{placement.X(LeadingReal(fields[kPinX])), placement.Y(LeadingReal(fields[kPinY]), part.side), 0,
                fields.size() > kPinNail, part.side};
        if (pin.hasNail) pin.nail = LeadingInt(fields[kPinNail]);
        part.minX = std::min(part.minX, pin.x);
        part.minY = std::min(part.minY, pin.y);
        part.maxX = std::max(part.maxX, pin.x);
        part.maxY = std::max(part.maxY, pin.y);
        pins.push_back(pin);
    }
}

struct Nail {
    std::int32_t number;
    double x, y;
    std::int32_t net;
    int side;
};

std::vector<Nail> ReadNails(const std::string& text, const Placement& placement) {
    std::vector<Nail> nails;
    for (const std::string_view line : Lines(text)) {
        if (line.empty() || line[0] != '$') continue;
        const auto t = Tokens(line);
        const int side = t[5] == "(T)" ? TopSide : t[5] == "(B)" ? BottomSide : NoSide;
        nails.push_back({LeadingInt(WithoutFirst(t[0])), placement.X(LeadingReal(t[1])),
                         placement.Y(LeadingReal(t[2]), side), LeadingInt(WithoutFirst(t[6])), side});
    }
    return nails;
}

}  // namespace

std::string AscBoardText(const AscSet& set) {
    const Placement placement = PlacementOf(set.format);
    std::string out;
    Put(out, "");
    if (set.nets) PutNets(out, *set.nets);
    Put(out, "");

    std::vector<Part> parts;
    std::vector<Pin> pins;
    // Without pin data the PARTS section is left out altogether, while PINS below is still written
    // with a count of 0.
    if (set.pins) {
        ReadPins(*set.pins, placement, parts, pins);
        Put(out, "PARTS: " + std::to_string(parts.size()));
        for (const Part& p : parts)
            Put(out, p.name + " " + Mils(p.minX) + " " + Mils(p.minY) + " " + Mils(p.maxX) + " " + Mils(p.maxY) +
                         " " + std::to_string(p.firstPin) + " " + std::to_string(p.side));
        Put(out, "");
    }

    const std::vector<Nail> nails = set.nails ? ReadNails(*set.nails, placement) : std::vector<Nail>{};
    // Nail numbers outside the table name no net.
    std::vector<std::int32_t> netOfNail(kNailTableSize, 0);
    // When a nail number occurs twice, the later line's net wins.
    for (const Nail& nail : nails)
        if (nail.number >= 0 && nail.number < kNailTableSize) netOfNail[static_cast<std::size_t>(nail.number)] = nail.net;

    Put(out, "PINS: " + std::to_string(pins.size()));
    for (const Pin& pin : pins) {
        // The number comes from the file, so its range is checked before it indexes the table; a
        // pin without a usable nail gets net 0.
        const bool inTable = pin.hasNail && pin.nail >= 0 && pin.nail < kNailTableSize;
        const std::int32_t net = inTable ? netOfNail[static_cast<std::size_t>(pin.nail)] : 0;
        Put(out, Mils(pin.x) + " " + Mils(pin.y) + " " + std::to_string(net) + " " + std::to_string(pin.side));
    }
    Put(out, "");

    Put(out, "NAILS: " + std::to_string(nails.size()));
    for (const Nail& nail : nails)
        Put(out, std::to_string(nail.number) + " " + Mils(nail.x) + " " + Mils(nail.y) + " " + std::to_string(nail.net) +
                     " " + std::to_string(nail.side));
    return out;
}
