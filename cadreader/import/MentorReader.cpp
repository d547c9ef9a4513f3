// The MENTOR GRAPHICS neutral file reader. After the header (its unit) and
// the line "NETS INFORMATION", "NET " lines name the current net and the
// "N_" lines under them give its pins and vias with their positions and
// layers. A "#####" line ends the net section; of the component section
// after it only the unconnected pins ("NONE") are taken, each on a net of
// its own.
#include "cadreader/import/CadReaders.h"
#include "cadreader/import/ConsoleLines.h"
#include "cadreader/import/NetTable.h"
#include "cadreader/import/ReaderStart.h"
#include "cadreader/import/ReaderStream.h"
#include "cadreader/import/ReaderText.h"
#include "cadreader/import/ReaderTokens.h"
#include "cadreader/import/ReaderUnits.h"
#include "cadreader/import/RecordLine.h"
#include "platform/system/text/Blanks.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

namespace QzRdCad {

namespace {

constexpr std::size_t kMentorLinePiece = 119;
// Shorter lines (their line end counted) are skipped.
constexpr std::size_t kShortestMentorLine = 5;
constexpr std::size_t kShortestSectionLine = 8;
constexpr int kFewestPointTokens = 5;
constexpr std::size_t kNetNameLength = 31;
constexpr std::size_t kPointTextLength = 19;
constexpr double kFirstBottomLayer = 3;
constexpr float kMentorPadHalfSize = 15.0f;
constexpr char kSectionStart[] = "NETS INFORMATION";

enum class PointKind { Via = 0, Pin = 1 };

struct MentorPoint {
    std::string name;
    float x = 0;
    float y = 0;
    int layer = LayerTop;
    std::string fromLayer;   // the text from the layer token on
};

// Points at 0, 0 are dropped before their net is numbered.
bool IsOnBoard(const MentorPoint& point) { return point.x != 0 || point.y != 0; }

std::string Token(const char* at) { return NextToken(at ? std::string_view(at) : std::string_view()); }

// The point of a line, walked token by token from the one after the first;
// nothing when the line ends before the walk is done.
std::optional<MentorPoint> WalkPoint(const std::string& line, PointKind kind) {
    MentorPoint point;
    const char* at = SkipToNextToken(line.c_str());
    if (!at) return std::nullopt;
    if (kind == PointKind::Pin) {
        point.name = Token(at).substr(0, kPointTextLength);
        if (!(at = SkipToNextToken(at))) return std::nullopt;
    } else {
        point.name = "VIA";
    }
    std::string x = Token(at);
    if (Holds(x, "VIA")) {
        if (!(at = SkipToNextToken(at))) return std::nullopt;
        x = Token(at);
        kind = PointKind::Pin;
    }
    if (!(at = SkipToNextToken(at))) return std::nullopt;
    const std::string y = Token(at);
    const int layerStep = kind == PointKind::Pin ? 2 : 3;
    for (int step = 0; step < layerStep; ++step)
        if (!(at = SkipToNextToken(at))) return std::nullopt;
    point.layer = LeadingNumber(Token(at)) >= kFirstBottomLayer ? LayerBottom : LayerTop;
    point.fromLayer = at;
    const double factor = CurrentUnitFactor();
    point.x = static_cast<float>(LeadingNumber(CutTo(x, kPointTextLength)) * factor);
    point.y = static_cast<float>(LeadingNumber(CutTo(y, kPointTextLength)) * factor);
    return point;
}

// Pin lines say so; other lines are vias when they say so or when the
// token after the first is a number.
std::optional<PointKind> KindOf(const std::string& line) {
    if (Holds(line, "PIN")) return PointKind::Pin;
    if (Holds(line, "VIA")) return PointKind::Via;
    const char* rest = SkipToNextToken(line.c_str());
    switch (IsNotNumericToken(rest ? std::string_view(rest) : std::string_view())) {
    case 0: return PointKind::Via;
    case 1: return PointKind::Pin;
    default: return std::nullopt;
    }
}

// "NET /CLK" names the net CLK; a line without a second token names none.
std::string NetNameOf(const std::string& line) {
    const char* second = SkipToNextToken(line.c_str());
    std::string name = Token(second);
    if (name.starts_with('/')) name.erase(0, 1);
    std::erase_if(name, Platform::IsBlank);
    return name.substr(0, kNetNameLength);
}

class MentorFile {
public:
    MentorFile(ReaderStream& in, RecordFile& out) : in_(in), out_(out) {}

    // The unit, up to the line that starts the net section; false without it.
    bool ReadHeader() {
        std::string line;
        while (ReadLine(line)) {
            if (Holds(line, "UNIT")) UnitIndex = UnitNamedIn(line);
            if (line.size() >= kShortestSectionLine && Holds(line, kSectionStart)) return true;
        }
        return false;
    }

    void ReadNets() {
        std::string line;
        while (ReadLine(line)) {
            if (ImportRecordCount > 0 && Holds(line, "#####")) return;
            if (Holds(line, "NET ")) {
                net_ = NetNameOf(std::string(WithoutLineEnd(line)));
            } else if (CountTokens(line) >= kFewestPointTokens && Holds(line, "N_")) {
                const std::string text(WithoutLineEnd(line));
                const std::optional<PointKind> kind = KindOf(text);
                if (!kind) continue;
                const std::optional<MentorPoint> point = WalkPoint(text, *kind);
                if (point && IsOnBoard(*point)) Write(*point, GetNetNumber(net_), net_);
            }
        }
    }

    // Only the unconnected pins, each on a net named after the number of
    // the record before it.
    void ReadComponents() {
        std::string line;
        while (in_.ReadPiece(line, kMentorLinePiece)) {
            TrimReaderLine(line);
            if (line.size() < kShortestMentorLine || CountTokens(line) < kFewestPointTokens) continue;
            if (!Holds(line, "C_") || !Holds(line, "PIN")) continue;
            const std::optional<MentorPoint> point = WalkPoint(line, PointKind::Pin);
            if (!point || !Holds(point->fromLayer, "NONE") || !IsOnBoard(*point)) continue;
            const std::string net = fmt::format("XN{:05d}", lastNet_ + 1);
            Write(*point, GetNetNumber(net), {});
        }
    }

private:
    // The next line long enough to be read, without its leading blanks and
    // tabs, upper-cased, its line end kept.
    bool ReadLine(std::string& line) {
        while (in_.ReadPiece(line, kMentorLinePiece)) {
            line = AnsiString(Platform::TrimLeadingBlanks(line)).UpperCase().str();
            if (line.size() >= kShortestMentorLine) return true;
        }
        return false;
    }

    void Write(const MentorPoint& point, int net, std::string_view contents) {
        ImportRecord record;
        record.X = point.x;
        record.Y = point.y;
        record.Length = record.Width = kMentorPadHalfSize;
        record.Net = net;
        record.Layer = point.layer;
        record.Name = point.name;
        record.Contents = contents;
        record.Shape = ShapeSurface;
        out_.Write(record);
        lastNet_ = net;
    }

    ReaderStream& in_;
    RecordFile& out_;
    std::string net_;
    int lastNet_ = 0;
};

}  // namespace

int ReadMentor(const AnsiString& input, const AnsiString& output) {
    ReaderStream in;
    RecordFile out;
    if (!StartReader(input, output, Unit::Millimetre, "MENTOR GRAPHICS   file importing...", in, out)) return 0;
    MentorFile file(in, out);
    if (!file.ReadHeader()) {
        WriteConsoleLine("Incorrect Format!! Search ==>");
        WriteConsoleLine(kSectionStart);
        return 0;
    }
    file.ReadNets();
    file.ReadComponents();
    return FinishReader(in, out);
}

}  // namespace QzRdCad
