/*
 * Turns the text of a net list and of a pin list into point records. The net table has to be read
 * first, because each pin looks up its net number by name while its record is made. Both readers
 * cut their text with the same line splitter and pass over lines that do not fit. The pin reader
 * keeps one part open at a time: pins are added as they are read and widen the part's box, and the
 * frame follows when the next part line or the end of the text closes it.
 */
#include "station/import/PinsNetsFiles.h"

#include "records/FieldCopy.h"
#include "station/import/ImportedPoints.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace PinsNets {

using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRound;

namespace {

constexpr char kNetMark = '#';
// A net line holds at least this many characters, its line end counted as
// one; the name starts at the last of them.
constexpr std::size_t kNetLineMin = 12;
constexpr std::size_t kNetNameColumn = kNetLineMin - 1;
constexpr std::size_t kMostWords = 8;
// Of these words the second is the pin's name, the third and fourth its position and the sixth its
// net name. The first and fifth are not used.
constexpr std::size_t kPinWords = 6;
constexpr double kMilsPerInch = 1000;
constexpr double kMilsPerMm = 39.37;

// The unsigned parameter keeps bytes from 0x80 up from turning negative and so passing for control
// characters.
bool IsControl(unsigned char c) { return c < ' ' || c == 0x7F; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
               return upper(x) == upper(y);
           });
}

// The start is held to the line's length because substr throws beyond it. An 11-character line
// with a line end just reaches the minimum length and gets an empty name.
std::string_view NetName(std::string_view line) {
    std::string_view name = line.substr(std::min(kNetNameColumn, line.size()), kNameMax);
    const auto end = std::find_if(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u == ' ' || IsControl(u) || u >= 0x80;
    });
    return name.substr(0, static_cast<std::size_t>(end - name.begin()));
}

// The words of a PINS.ASC line: control characters count as blanks, and only
// the first kMostWords are read.
struct Words {
    std::array<std::string_view, kMostWords> At{};
    std::size_t Count = 0;
};

// The words are views into the line, so they are valid as long as the text behind it.
Words Split(std::string_view line) {
    Words words;
    std::size_t at = 0;
    while (words.Count < kMostWords) {
        while (at < line.size() && (line[at] == ' ' || IsControl(static_cast<unsigned char>(line[at])))) ++at;
        if (at >= line.size()) break;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && !IsControl(static_cast<unsigned char>(line[at]))) ++at;
        words.At[words.Count++] = line.substr(start, at - start);
    }
    return words;
}

struct Part {
    std::string Name;
    int Side = PointSideTop;
    bool HasPins = false;
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;

    void Take(float x, float y) {
        // The first pin replaces the zeros of the empty box; otherwise the box would always reach
        // to the origin. A first pin at (100, 200) gives 95 to 105 by 195 to 205.
        if (!HasPins) {
            MinX = MaxX = x;
            MinY = MaxY = y;
        }
        HasPins = true;
        MinX = std::min(MinX, x - kPinPadHalf);
        MinY = std::min(MinY, y - kPinPadHalf);
        MaxX = std::max(MaxX, x + kPinPadHalf);
        MaxY = std::max(MaxY, y + kPinPadHalf);
    }
};

constexpr std::int32_t kFrameNet = -1;

void AddFrame(const Part& part, std::vector<POINT_DATA>& records) {
    // A part without pins has no box to draw. With one pin at (100, 200), the margin widens the
    // box to 90 to 110 by 190 to 210, a half size of 10.
    if (!part.HasPins) return;
    const int index = static_cast<int>(records.size());
    records.push_back(MakePointRecord(index, part.Name, part.MinX - kFrameMargin, part.MinY - kFrameMargin,
                                      part.MaxX + kFrameMargin, part.MaxY + kFrameMargin, part.Side, kFrameNet,
                                      ShapeRectangle));
}

}  // namespace

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t feed = text.find('\n', at);
        std::size_t end = feed == std::string_view::npos ? text.size() : feed;
        std::size_t contentEnd = end;
        // A CR is dropped just when an LF follows it. On a last line without an LF it stays in the
        // piece.
        if (feed != std::string_view::npos && contentEnd > at && text[contentEnd - 1] == '\r') --contentEnd;
        const std::size_t withEnd = contentEnd - at + (feed == std::string_view::npos ? 0 : 1);
        // The line end counts here, so 248 characters and an end still fit in one piece. With 249
        // characters and an end, the first piece holds all 249 and an empty piece follows for the
        // end.
        if (withEnd > kLineMax) {
            lines.push_back(text.substr(at, kLineMax));
            at += kLineMax;
            continue;
        }
        lines.push_back(text.substr(at, contentEnd - at));
        at = feed == std::string_view::npos ? text.size() : feed + 1;
    }
    return lines;
}

// The name is cut to the stored length before the search, or longer names would never match their
// entry.
std::int32_t NetTable::NumberOf(std::string_view name) const {
    if (const auto found = First.find(std::string(name.substr(0, kNameMax))); found != First.end())
        return found->second;
    // With nets 3 and 7 an unknown name gets 2. An empty table gives -1, and the lowest 32-bit
    // value is returned as it is because one less would overflow.
    return Smallest == std::numeric_limits<std::int32_t>::min() ? Smallest : Smallest - 1;
}

NetsRead ReadNetTable(std::string_view text, NetTable& table) {
    // Cleared first, so a read that finds nothing leaves no nets of an earlier file behind.
    table = {};
    const std::vector<std::string_view> lines = Lines(text);
    const bool anyNetLine =
        std::any_of(lines.begin(), lines.end(), [](std::string_view l) { return !l.empty() && l[0] == kNetMark; });
    if (!anyNetLine) return NetsRead::NoNetLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty() || line[0] != kNetMark) continue;
        // The line end, when the piece has one, counts toward the length.
        const bool ended = line.data() + line.size() < text.data() + text.size();
        // A line that is too short is skipped but has already counted as a net line, so a text of
        // nothing else yields NoEntries and not NoNetLines.
        if (line.size() + (ended ? 1 : 0) < kNetLineMin) continue;
        Net net{ImportedPoints::LeadingInt(line.substr(1)), std::string(NetName(line))};
        // Must come before the push below: the empty list is what tells the first entry, whose
        // number is taken as it is, even when above zero.
        table.Smallest = table.Nets.empty() ? net.Number : std::min(table.Smallest, net.Number);
        // Leaves an existing entry alone, so a repeated name keeps its first number. It also has
        // to come before the net is moved away.
        table.First.emplace(net.Name, net.Number);
        table.Nets.push_back(std::move(net));
    }
    return table.Nets.empty() ? NetsRead::NoEntries : NetsRead::Read;
}

POINT_DATA MakePointRecord(int index, std::string_view name, float minX, float minY, float maxX, float maxY,
                           int side, int net, int shape) {
    POINT_DATA record{};
    CopyTextField(record.PartsId, name);
    record.ImportX = record.X = (minX + maxX) / 2;
    record.ImportY = record.Y = (minY + maxY) / 2;
    record.PadHalfWidth = TruncToInt16((maxX - minX) / 2);
    record.PadHalfHeight = TruncToInt16((maxY - minY) / 2);
    record.Side = static_cast<std::int16_t>(side);
    record.Net = net;
    record.Shape = static_cast<std::int16_t>(shape);
    record.Chnb = index + 1;
    return record;
}

std::vector<POINT_DATA> ReadPinsAndFrames(std::string_view text, const NetTable& nets) {
    std::vector<POINT_DATA> records;
    double milsPerUnit = kMilsPerInch;
    std::optional<Part> part;
    for (const std::string_view line : Lines(text)) {
        const Words words = Split(line);
        if (words.Count < 2) continue;
        // Accepted anywhere in the text and applied to the pins after it. An unknown unit leaves
        // the scale as it was.
        if (EqualsNoCase(words.At[1], "units")) {
            if (EqualsNoCase(words.At[0], "INCH")) milsPerUnit = kMilsPerInch;
            else if (EqualsNoCase(words.At[0], "MM")) milsPerUnit = kMilsPerMm;
            continue;
        }
        if (words.Count < 3) continue;
        if (words.At[0] == "Part" && (words.At[2] == "(T)" || words.At[2] == "(B)")) {
            // The open part is closed before it is replaced, which puts its frame directly after
            // its pins.
            if (part) AddFrame(*part, records);
            part = Part{std::string(words.At[1].substr(0, kNameMax)),
                        words.At[2] == "(T)" ? PointSideTop : PointSideBottom};
            continue;
        }
        // Pin lines ahead of the first part line are dropped, as they have no part to give them a
        // name or side.
        if (!part || words.Count < kPinWords) continue;
        // Scaled in double and narrowed once at the end: 1.5 inches become 1500 mils, 2 mm become
        // 78.74.
        const auto x = static_cast<float>(ImportedPoints::LeadingReal(words.At[2]) * milsPerUnit);
        const auto y = static_cast<float>(ImportedPoints::LeadingReal(words.At[3]) * milsPerUnit);
        const std::string name = part->Name + "." + std::string(words.At[1]);
        // Frames use up numbers as well: a part with two pins has channels 1 and 2, its frame 3,
        // and the next part's first pin 4.
        const int index = static_cast<int>(records.size());
        POINT_DATA pin = MakePointRecord(index, name, x, y, x, y, part->Side, nets.NumberOf(words.At[5]), ShapeRound);
        // The record was made from a box without extent, so its half sizes are zero until they are
        // set here.
        pin.PadHalfWidth = pin.PadHalfHeight = kPinPadHalf;
        records.push_back(pin);
        part->Take(x, y);
    }
    // No further part line closes the last part, so its frame is added here.
    if (part) AddFrame(*part, records);
    return records;
}

}  // namespace PinsNets
