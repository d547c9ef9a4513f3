// The net segments of an ".NTD" file, in one of two forms: plain lines
// "NET_<net>,<X1>,<Y1>,<X2>,<Y2>[,<layer>[,<width>]]", and, in GC-CAM files,
// lines tagged "<X1>,<Y1>,<X2>,<Y2>,...,S,NET_<net>...@<layer>[,<width>]"
// (or "L" for "@"). Each segment becomes one line record on its layer.
#include "converter/ipcntd/IpcNtd.h"
#include "converter/ipcntd/IpcNtdText.h"

#include "converter/InchUnits.h"
#include "converter/LayerSlots.h"
#include "converter/TextChars.h"
#include "converter/TextPieces.h"
#include "converter/entry/Console.h"

#include "platform/system/text/Blanks.h"
#include "records/FieldCopy.h"

#include <optional>

namespace IpcNtd {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageDark;
using BoardRecords::ImageKindLine;
using BoardRecords::ShapeRound;
using InchUnits::Mils;

namespace {

constexpr const char* kTag = ",S,NET_";
constexpr std::size_t kTagLength = 7;
// A line shorter than this holds no tag.
constexpr std::size_t kShortestTaggedLine = 3;
// What is left of a tagged line before its layer marker holds at least this many characters.
constexpr std::size_t kShortestTaggedPoints = 4;
// The layers a tagged line may name.
constexpr std::int32_t kHighestTaggedLayer = 32;
// A segment without a width, in mils.
constexpr float kDefaultWidth = 20.0f;
// A plain line with "@" in its fields gives its widths and those of every
// later line in this many times the unit.
constexpr float kWidthFactorAfterAt = 20.0f;

struct Segment {
    std::int32_t net = 0;
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
    int layer = 0;
    float width = kDefaultWidth;
};

// The number after the "," at or after `pos`, up to the first character
// that is neither a digit nor "-"; false without a ",".
bool TakeCoordinate(const std::string& line, std::size_t& pos, std::int32_t& value) {
    const std::size_t comma = line.find(',', pos);
    if (comma == kNoPosition) return false;
    std::size_t end = comma + 1;
    while (end < line.size() && (IsDigit(line[end]) || line[end] == '-')) ++end;
    value = IntegerAt(line, comma + 1, end - comma - 1);
    pos = end;
    return true;
}

bool TakeCoordinates(const std::string& line, std::size_t& pos, Segment& s) {
    return TakeCoordinate(line, pos, s.x1) && TakeCoordinate(line, pos, s.y1) && TakeCoordinate(line, pos, s.x2) &&
           TakeCoordinate(line, pos, s.y2);
}

// The digits after the next "," at or after `pos`; none without that "," or
// without digits after it.
std::optional<std::int32_t> TakeDigitsAfterComma(const std::string& line, std::size_t& pos) {
    const std::size_t comma = line.find(',', pos);
    if (comma == kNoPosition) return std::nullopt;
    pos = comma + 1;
    const std::optional<std::int32_t> digits = DigitsAt(line, pos);
    while (pos < line.size() && IsDigit(line[pos])) ++pos;
    return digits;
}

void WriteSegment(const Segment& s) {
    RaiseHighestNet(s.net);
    IMAGE_OBJ_DATA line{};
    line.Kind = ImageKindLine;
    line.Shape = ShapeRound;
    line.Polarity = ImageDark;
    line.SizeX = line.SizeY = TruncToInt16(s.width / 2);
    line.X = Mils(s.x1);
    line.Y = Mils(s.y1);
    line.X2 = Mils(s.x2);
    line.Y2 = Mils(s.y2);
    line.Net = s.net;
    AppendSlotRecord(s.layer, line);
    GrowImageExtents(line.X, line.Y);
}

// "@" after a "," marks a width given in units 20 times larger: the stretch
// from that "," to the "@" goes. True when the line had one.
bool TakeWidthMark(std::string& line) {
    const std::size_t at = line.find('@');
    if (at == kNoPosition || at == 0) return false;
    const std::size_t comma = line.rfind(',', at - 1);
    if (comma == kNoPosition) return false;
    line.erase(comma + 1, at - comma);
    return true;
}

bool ReadPlainSegment(std::string line, float& widthFactor, int defaultLayer, Segment& s) {
    if (TakeWidthMark(line)) widthFactor = kWidthFactorAfterAt;
    std::size_t pos = line.find("NET_");
    if (pos != kNoPosition) pos += 4;
    else if ((pos = line.find("NET")) != kNoPosition) pos += 3;
    else return false;
    s.net = NetNumberAt(line, pos, pos);
    if (!TakeCoordinates(line, pos, s)) return false;
    s.layer = TakeDigitsAfterComma(line, pos).value_or(defaultLayer);
    const std::optional<std::int32_t> width = TakeDigitsAfterComma(line, pos);
    s.width = (width ? Mils(*width) : kDefaultWidth) * widthFactor;
    return true;
}

bool ReadTaggedSegment(const std::string& line, Segment& s) {
    const std::size_t tag = line.find(kTag);
    if (tag == kNoPosition) return false;
    std::size_t unused = 0;
    s.net = NetNumberAt(line, tag + kTagLength, unused);
    std::size_t marker = line.find('@');
    if (marker == kNoPosition) marker = line.find('L');
    if (marker == kNoPosition) return false;
    s.layer = IntegerAt(line, marker + 1);
    if (s.layer < 0 || s.layer > kHighestTaggedLayer) return false;
    std::size_t pos = marker + 1;
    const std::optional<std::int32_t> width = TakeDigitsAfterComma(line, pos);
    s.width = width ? Mils(*width) : kDefaultWidth;

    const std::string points = line.substr(0, marker + 1);
    if (points.find(',') == kNoPosition || points.size() < kShortestTaggedPoints) return false;
    std::size_t start = 0;
    while (start < points.size() && Platform::IsBlank(points[start])) ++start;
    // The first number stands at the start; the others follow a "," each.
    s.x1 = IntegerAt(points, start, kNoPosition, pos);
    return TakeCoordinate(points, pos, s.y1) && TakeCoordinate(points, pos, s.x2) && TakeCoordinate(points, pos, s.y2);
}

// Closes the ".NTD" file and finishes the image files.
int FinishNetPass() {
    NtdInput().Close();
    if (!CloseLayerSlots()) return -1;
    LogLine(" ====>>  NTD-IPC ==> QRN Data Read OK !!", kLogNewLine, kLogOrdinary);
    return 1;
}

}  // namespace

}  // namespace IpcNtd

using IpcNtd::FinishNetPass;
using IpcNtd::kNoPosition;
using IpcNtd::kShortestTaggedLine;
using IpcNtd::kTag;
using IpcNtd::NtdInput;
using IpcNtd::Segment;

bool NtdHasTaggedNets() {
    TextPieceReader& ntd = NtdInput();
    ntd.Rewind();
    bool tagged = false;
    std::string line;
    while (!tagged && ntd.Next(line)) tagged = line.size() >= kShortestTaggedLine && line.find(kTag) != kNoPosition;
    ntd.Rewind();
    return tagged;
}

int ReadNtdNets() {
    TextPieceReader& ntd = NtdInput();
    ntd.Rewind();
    const int defaultLayer = LowestUsedSlot();
    float widthFactor = 1.0f;
    std::string line;
    while (ntd.Next(line)) {
        Segment s;
        if (ReadPlainSegment(line, widthFactor, defaultLayer, s)) WriteSegment(s);
    }
    return FinishNetPass();
}

int ReadNtdTaggedNets() {
    TextPieceReader& ntd = NtdInput();
    ntd.Rewind();
    std::string line;
    while (ntd.Next(line)) {
        Segment s;
        if (ReadTaggedSegment(line, s)) WriteSegment(s);
    }
    return FinishNetPass();
}
