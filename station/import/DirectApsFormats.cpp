/*
 * Turns the text of four kinds of tester files into POINT_DATA records. The HIOKI, QT FAT and EMMA
 * readers go line by line, skip lines that do not fit and hand finished points to the caller's
 * visit callback. Probot data takes two steps: ReadProbotNets builds the net tables, then
 * ReadProbotPoints joins them with the HLS and SDE files and returns a vector. HeaderBuilder
 * stands apart from the readers: points given to Add build up a count and an extent, from which
 * Header fills a point file header.
 */
#include "station/import/DirectApsFormats.h"

#include "platform/system/text/Blanks.h"
#include "station/common/DigitChar.h"
#include "station/import/ImportedPoints.h"
#include "station/import/TextApsScan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace DirectAps {

namespace {

using ImportedPoints::LeadingInt;
using ImportedPoints::LeadingReal;
using TextAps::Contains;
using TextAps::Scanner;

constexpr std::int16_t kRoundShape = 2;
constexpr std::int16_t kRectangleShape = 5;

constexpr double kMicrometreToMil = 0.03937008;
constexpr std::int16_t kHiokiPadHalfSize = 3;

constexpr double kGridUnit = 0.01;
// 25400 tenths of a micrometre come out as 100 mils.
constexpr double kTenthMicrometreToMil = 0.003937008;
constexpr std::int16_t kQtFatPadHalfSize = 10;
constexpr std::size_t kQtFatFields = 7;

constexpr double kEmmaUnit = 0.1;
// Pad sizes are full widths in tenths of a mil, so one factor both scales and halves: 600 gives a
// half size of 30 mils.
constexpr double kEmmaPadHalf = kEmmaUnit * 0.5;
constexpr double kEmmaMissingPadHalf = 10;
constexpr double kEmmaSmallestPad = 0.01;
constexpr std::int32_t kEmmaThroughHoleRecord = 317;
constexpr std::int32_t kEmmaSurfaceRecord = 327;
constexpr std::int32_t kEmmaSide0Code = 2;
// IPC-D-356 columns (from 0): the net name starts at 3 and ends before the
// reference designator at 20; the coordinates, the pad size and the side
// code follow the access code field, from 41. A part named "X1" or "SW1", or
// one named "NET1" on another net, must not be read as those fields.
constexpr std::size_t kEmmaNetNameAt = 3;
constexpr std::size_t kEmmaDesignatorAt = 20;
constexpr std::size_t kEmmaFeatureAt = 41;

constexpr std::int16_t kProbotPadHalfSize = 10;
constexpr int kProbotHeaderLines = 3;
constexpr std::size_t kProbotSpareEntries = 100;
constexpr std::int32_t kProbotSide0Bit = 1;
constexpr std::int32_t kProbotSide1Bit = 2;

// The tester's own reader keeps the line end, so its length rules count it.
bool StartsNumber(std::string_view text, std::size_t lengthWithLineEnd) {
    // The added 1 stands for the stripped line end: a limit of 5 accepts four characters. A
    // leading '+' or '.' does not count as a number.
    return text.size() + 1 >= lengthWithLineEnd && !text.empty() && (IsDigit(text[0]) || text[0] == '-');
}

// Gives an empty view when no blank is left, which StartsNumber then rejects, so a line that ends
// early needs no check of its own.
std::string_view AfterNextBlank(std::string_view text) {
    const std::size_t at = text.find(' ');
    return at == std::string_view::npos ? std::string_view{} : Platform::TrimLeadingBlanks(text.substr(at + 1));
}

// Counts runs of characters other than the space; a tab does not separate words here.
std::size_t BlankSeparatedWords(std::string_view text) {
    std::size_t words = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool blank = c == ' ';
        if (!blank && !inWord) ++words;
        inWord = !blank;
    }
    return words;
}

float Mils(double value, double factor) { return static_cast<float>(value * factor); }

// Sets the imported and the current position alike. The fixture position is left to the callers
// that have one.
void SetPosition(POINT_DATA& point, float x, float y) {
    point.ImportX = point.X = x;
    point.ImportY = point.Y = y;
}

// ---------------------------------------------------------------- HIOKI

constexpr std::size_t kHiokiLineLength = 5;
constexpr std::size_t kHiokiWords = 4;
// These lengths measure the rest of the line from the field onward, not the field alone.
constexpr std::size_t kHiokiXLength = 4;
constexpr std::size_t kHiokiYLength = 3;
constexpr std::size_t kHiokiNetLength = 2;

// The fields are channel, x, y and net, with x and y in micrometres. "12 25400 -12700 7" gives
// channel 12 at 1000, -500 mils on net 7, with "7" as its PartsId. A field that does not start
// like a number drops the whole line.
std::optional<POINT_DATA> HiokiPoint(std::string_view line, std::int16_t side) {
    line = Platform::TrimLeadingBlanks(line);
    if (!StartsNumber(line, kHiokiLineLength) || BlankSeparatedWords(line) < kHiokiWords) return std::nullopt;
    POINT_DATA point;
    point.Chnb = LeadingInt(line);
    std::string_view rest = AfterNextBlank(line);
    if (!StartsNumber(rest, kHiokiXLength)) return std::nullopt;
    const double x = LeadingReal(rest);
    rest = AfterNextBlank(rest);
    if (!StartsNumber(rest, kHiokiYLength)) return std::nullopt;
    const double y = LeadingReal(rest);
    rest = AfterNextBlank(rest);
    if (!StartsNumber(rest, kHiokiNetLength)) return std::nullopt;
    point.Net = LeadingInt(rest);
    SetPosition(point, Mils(x, kMicrometreToMil), Mils(y, kMicrometreToMil));
    point.PadHalfWidth = point.PadHalfHeight = kHiokiPadHalfSize;
    point.Shape = kRoundShape;
    point.Side = side;
    const std::string name = std::to_string(point.Net);
    // The copy stops one short of the array, so a long net number cannot overwrite the last byte
    // of PartsId.
    std::copy_n(name.data(), std::min(name.size(), sizeof point.PartsId - 1), point.PartsId);
    return point;
}

// ---------------------------------------------------------------- QT FAT

// The fields of a data line: each counts only when a blank follows it.
std::vector<std::string_view> QtFatFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (fields.size() < kQtFatFields) {
        while (at < line.size() && Platform::IsBlank(line[at])) ++at;
        const std::size_t start = at;
        while (at < line.size() && !Platform::IsBlank(line[at])) ++at;
        // A word that runs to the end of the line is dropped: "1 2 3 4 5 6 T" with nothing after
        // the T gives six fields, and ReadQtFatPoints then skips the line.
        if (at >= line.size() || at == start) break;
        fields.push_back(line.substr(start, at - start));
    }
    return fields;
}

// ---------------------------------------------------------------- EMMA

std::size_t FindFrom(std::string_view line, char c, std::size_t from) {
    // A failed search hands its npos on, so searches can be chained: without an X, the Y that
    // should follow it counts as missing too.
    return from == std::string_view::npos ? std::string_view::npos : line.find(c, from);
}

double EmmaPadHalf(std::string_view line, std::size_t letterAt) {
    return letterAt == std::string_view::npos ? kEmmaMissingPadHalf : LeadingReal(line.substr(letterAt + 1)) * kEmmaPadHalf;
}

// The value is clamped before the cast because converting a double outside the 16-bit range is
// undefined. Fractions are cut toward zero: 2.95 becomes 2.
std::int16_t Truncated(double value) {
    return static_cast<std::int16_t>(std::clamp(std::trunc(value), -32768.0, 32767.0));
}

// The number after "NET" in the net field, or nothing when the name holds
// none: an EMMA tester names its nets "NET<n>", a general netlist "GND" or
// "TP9_NET".
std::optional<std::int32_t> EmmaNet(std::string_view line) {
    // Cutting the field at the designator column keeps digits of the designator from being read as
    // part of the net number.
    const std::string_view field = line.substr(0, kEmmaDesignatorAt);
    const std::size_t netAt = field.find("NET", kEmmaNetNameAt);
    if (netAt == std::string_view::npos) return std::nullopt;
    const std::string_view number = field.substr(netAt + std::string_view("NET").size());
    if (number.empty() || !IsDigit(number.front())) return std::nullopt;
    return LeadingInt(number);
}

// The point of a 317/327 line of a net named "NET<n>", or nothing. `side0`
// tells whether its side code is that of side 0.
std::optional<POINT_DATA> EmmaPoint(std::string_view line, bool& side0) {
    const std::int32_t record = LeadingInt(line);
    if (record != kEmmaThroughHoleRecord && record != kEmmaSurfaceRecord) return std::nullopt;
    const std::optional<std::int32_t> net = EmmaNet(line);
    const std::size_t sideAt = FindFrom(line, 'S', kEmmaFeatureAt);
    const std::size_t xAt = FindFrom(line, 'X', kEmmaFeatureAt);
    // Y is searched from the X onward, so the two belong to the same coordinate pair.
    // "X1000Y2000X600Y300" gives the position 100, 200 mils and pad half sizes of 30 and 15.
    const std::size_t yAt = FindFrom(line, 'Y', xAt);
    if (!net || sideAt == std::string_view::npos || yAt == std::string_view::npos) return std::nullopt;
    side0 = LeadingInt(line.substr(sideAt + 1)) == kEmmaSide0Code;
    POINT_DATA point;
    point.Net = *net;
    const float x = Mils(LeadingReal(line.substr(xAt + 1)), kEmmaUnit);
    const float y = Mils(LeadingReal(line.substr(yAt + 1)), kEmmaUnit);
    SetPosition(point, x, y);
    point.FixtureX = x;
    point.FixtureY = y;
    const std::size_t widthAt = FindFrom(line, 'X', yAt);
    // Without a pad width the search starts just past the coordinate's Y; starting on it would
    // take the y coordinate for the pad height.
    const std::size_t heightAt = FindFrom(line, 'Y', widthAt == std::string_view::npos ? yAt + 1 : widthAt);
    const double width = EmmaPadHalf(line, widthAt);
    const double height = EmmaPadHalf(line, heightAt);
    // A size of zero, as in "X600Y0", makes a round pad with the larger half size, here 30. A size
    // that is absent counts as 10 instead, so a line with neither size still gives a rectangle.
    if (std::min(width, height) >= kEmmaSmallestPad) {
        point.Shape = kRectangleShape;
        point.PadHalfWidth = Truncated(width);
        point.PadHalfHeight = Truncated(height);
    } else {
        point.Shape = kRoundShape;
        point.PadHalfWidth = point.PadHalfHeight = Truncated(std::max(width, height));
    }
    // Side code 2 becomes the top side, and other codes become the bottom.
    point.Side = side0 ? BoardRecords::PointSideTop : BoardRecords::PointSideBottom;
    return point;
}

}  // namespace

// The lines carry no side, so the caller names it for the whole file.
void ReadHiokiPoints(Scanner& in, std::int16_t side, const PointVisit& visit) {
    std::string_view line;
    while (in.NextLine(line)) {
        if (const auto point = HiokiPoint(line, side)) visit(*point);
    }
}

// Returns the number in the last "@ ... begin" line, or 0 when there is none, whether or not
// points were taken from that block.
std::int32_t ReadQtFatPoints(Scanner& in, bool gridMode, const PointVisit& visit) {
    std::int32_t lastBlock = 0;
    std::string_view line;
    bool taking = false;
    std::int32_t block = 0;
    while (in.NextLine(line)) {
        if (Contains(line, "@") && Contains(line, "begin")) {
            block = LeadingInt(line.substr(1));
            lastBlock = block;
            // Data lines count only once block 1 has begun. After that the flag stays set, so
            // later blocks are taken whatever their numbers.
            taking = taking || block == 1;
            continue;
        }
        if (!taking || line.empty() || !IsDigit(line[0])) continue;
        const auto fields = QtFatFields(line);
        if (fields.size() < kQtFatFields) continue;
        POINT_DATA point;
        point.Net = LeadingInt(fields[0]);
        point.Chnb = LeadingInt(fields[1]);
        const float x = Mils(LeadingReal(fields[4]), kTenthMicrometreToMil);
        const float y = Mils(LeadingReal(fields[5]), kTenthMicrometreToMil);
        SetPosition(point, x, y);
        // In grid mode the fixture position comes from fields 2 and 3 in hundredths, so 250
        // becomes 2.5; otherwise it equals the board position.
        point.FixtureX = gridMode ? Mils(LeadingReal(fields[2]), kGridUnit) : x;
        point.FixtureY = gridMode ? Mils(LeadingReal(fields[3]), kGridUnit) : y;
        point.PadHalfWidth = point.PadHalfHeight = kQtFatPadHalfSize;
        point.Shape = kRoundShape;
        const char sideLetter = fields[6][0];
        // The letter T, in either case, is stored as the bottom side; other letters are stored as
        // the top.
        point.Side = sideLetter == 'T' || sideLetter == 't' ? BoardRecords::PointSideBottom : BoardRecords::PointSideTop;
        point.BlockNumber = block;
        visit(point);
    }
    return lastBlock;
}

// Reads the text twice so that side 0 gets the lower channels, as the numbering runs on between
// passes: three side 0 points and two others get 1 to 3 and 4 to 5.
void ReadEmmaPoints(Scanner& in, const PointVisit& visit) {
    std::int32_t channel = 0;
    for (const bool side0Pass : {true, false}) {
        in.MoveTo(0);
        std::string_view line;
        while (in.NextLine(line)) {
            bool side0 = false;
            auto point = EmmaPoint(line, side0);
            if (!point || side0 != side0Pass) continue;
            point->Chnb = ++channel;
            visit(*point);
        }
    }
}

// The file starts with two integers, the second being the count n of HLS line numbers. Then come
// those numbers, followed by groups of three words that assign nets to ranges of entries. Nothing
// is returned if either integer is missing or n is negative or too large.
std::optional<ProbotNets> ReadProbotNets(std::string_view netFile) {
    Scanner scanner(netFile);
    const auto first = scanner.NextWord();
    const auto second = scanner.NextWord();
    const auto unused = first ? TextAps::WholeInteger(*first) : std::nullopt;
    const auto count = second ? TextAps::WholeInteger(*second) : std::nullopt;
    if (!unused || !count || *count < 0) return std::nullopt;

    const std::size_t dataAt = scanner.Position();
    std::size_t wordsLeft = 0;
    while (scanner.NextWord()) ++wordsLeft;
    const auto n = static_cast<std::size_t>(*count);
    // The words are counted before the tables are sized, so a damaged count cannot ask for more
    // entries than the file could fill.
    if (n > wordsLeft) return std::nullopt;
    scanner.MoveTo(dataAt);

    ProbotNets nets;
    // Entries left at -1 have no HLS line, and ReadProbotPoints passes over them.
    nets.hlsLines.assign(n, -1);
    nets.nets.assign(n + kProbotSpareEntries, 0);
    const auto last = static_cast<std::int64_t>(nets.nets.size()) - 1;
    std::size_t entry = 0;
    bool inGroups = false;
    while (const auto word = scanner.NextWord()) {
        const std::size_t letterAt = word->find('N');
        if (letterAt == std::string_view::npos) {
            // Plain numbers fill the list only before the first word with an 'N'; later ones, and
            // those beyond n, are ignored.
            if (!inGroups && entry < n) nets.hlsLines[entry++] = LeadingInt(*word);
            continue;
        }
        inGroups = true;
        const std::int32_t net = LeadingInt(word->substr(letterAt + 1));
        const auto c = scanner.NextWord();
        const auto s = scanner.NextWord();
        // A group cut off by the end of the file is dropped, while the nets assigned before it
        // stay.
        if (!c || !s) break;
        const std::int64_t start = LeadingInt(*s);
        // The count comes before the start, and the end is inclusive: "N7 3 10" puts net 7 on
        // entries 10 to 13. The sum is taken in 64 bits so it cannot overflow, and the range is
        // limited to the table.
        const std::int64_t end = std::min<std::int64_t>(start + LeadingInt(*c), last);
        for (std::int64_t i = std::max<std::int64_t>(start, 0); i <= end; ++i) nets.nets[static_cast<std::size_t>(i)] = net;
    }
    return nets;
}

std::vector<POINT_DATA> ReadProbotPoints(std::string_view hlsFile, std::string_view sdeFile, const ProbotNets& nets,
                                         double unit) {
    // The net of each HLS line: that of the first entry naming it.
    std::unordered_map<std::int32_t, std::int32_t> netOfLine;
    // nets.nets is longer than hlsLines by the spare entries, so one index serves both.
    for (std::size_t i = 0; i < nets.hlsLines.size(); ++i) {
        if (nets.hlsLines[i] >= 0) netOfLine.emplace(nets.hlsLines[i], nets.nets[i]);
    }

    std::vector<POINT_DATA> points;
    Scanner hls(hlsFile);
    Scanner sde(sdeFile);
    std::string_view line;
    // Only the HLS file has heading lines to pass; the SDE codes are read from their first word.
    for (int i = 0; i < kProbotHeaderLines && hls.NextLine(line); ++i) {
    }
    bool sdeLeft = true;
    std::int32_t net = 0;
    // k counts all lines after the heading, including those skipped below, because the net file
    // refers to lines by this number. It also becomes the channel.
    for (std::int32_t k = 0; hls.NextLine(line); ++k) {
        std::optional<std::int32_t> code;
        // One SDE word is used up per HLS line before the line itself is checked, so skipped lines
        // do not shift the pairing. The first word that is missing or no integer ends the codes,
        // and the remaining lines then give no points.
        if (sdeLeft) {
            const auto word = sde.NextWord();
            code = word ? TextAps::WholeInteger(*word) : std::nullopt;
            sdeLeft = code.has_value();
        }
        line = Platform::TrimLeadingBlanks(line);
        const auto gap = std::ranges::find_if(line, Platform::IsBlank);
        if (gap == line.end()) continue;
        // A line the net file does not name keeps the net of the last named line, or 0 before the
        // first.
        if (const auto named = netOfLine.find(k); named != netOfLine.end()) net = named->second;
        if (!code) continue;

        std::string_view yText = Platform::TrimLeadingBlanks({gap + 1, line.end()});
        // The minus sign of y is dropped, so -1200 is read as 1200; x is passed on with its sign.
        if (!yText.empty() && yText[0] == '-') yText.remove_prefix(1);
        POINT_DATA point;
        point.Chnb = k;
        point.Net = net;
        const float x = Mils(LeadingInt(line), unit);
        const float y = Mils(LeadingInt(yText), unit);
        SetPosition(point, x, y);
        point.FixtureX = x;
        point.FixtureY = y;
        point.PadHalfWidth = point.PadHalfHeight = kProbotPadHalfSize;
        point.Shape = kRoundShape;
        // The two bits are tested separately: code 3 gives two points with the same channel, top
        // first, and a code with neither bit gives none.
        if (*code & kProbotSide0Bit) {
            point.Side = BoardRecords::PointSideTop;
            points.push_back(point);
        }
        if (*code & kProbotSide1Bit) {
            point.Side = BoardRecords::PointSideBottom;
            points.push_back(point);
        }
    }
    return points;
}

void HeaderBuilder::Add(const POINT_DATA& p) {
    ++count_;
    extent_.Add(p);
}

// Can be called with no points added. The extent goes in first because the margin then widens the
// box it wrote: x from 100 to 900 with a margin of 50 becomes 50 to 950.
POINT_FILE_HEADER HeaderBuilder::Header(const HeaderRules& rules) const {
    POINT_FILE_HEADER header;
    extent_.Into(header);
    if (rules.countSides)
        for (int side = 0; side < 2; ++side) header.SideCount[side] = extent_.SideCount(side);
    // Without points the box stays as the extent left it, since there is nothing to put a margin
    // around.
    if (count_ > 0) {
        header.MinX -= rules.margin;
        header.MinY -= rules.margin;
        header.MaxX += rules.margin;
        header.MaxY += rules.margin;
    }
    header.Count = static_cast<std::int32_t>(count_);
    header.Version = BoardRecords::PointFileVersion;
    header.DataOffset = sizeof(POINT_FILE_HEADER);
    // The block count is the caller's figure from the rules; Add does not track block numbers.
    header.BlockCount = rules.lastBlock;
    return header;
}

}  // namespace DirectAps
