// The ZUKEN reader: a pin list (".TKY") and, when given, its part file
// (".PRT"). A pin line gives reference, pin, X, Y and the pin kind; the part
// line that names the reference gives the part's side and part type. The
// format has no nets: every pin lies on the one net "0".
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
#include <unordered_map>
#include <utility>
#include <vector>

namespace QzRdCad {

namespace {

constexpr std::size_t kLinePiece = 119;
// Lines of this length or shorter, their line end counted, hold no pin.
constexpr std::size_t kShortestSkippedLine = 3;
// The blank after the reference must come within this many characters,
// the blank after the pin, X and Y within kTokenLimit.
constexpr std::size_t kReferenceLimit = 40;
constexpr std::size_t kTokenLimit = 20;
// What must be left of the line before the pin and before X (the shortest
// rest that can still hold them and their blanks).
constexpr std::size_t kShortestRestForPin = 3;
constexpr std::size_t kShortestRestForX = 2;
constexpr std::size_t kNameLength = 18;
constexpr std::size_t kZukenPartTypeLength = 31;
constexpr float kZukenPadHalfSize = 10.0f;
constexpr double kSurfacePinKind = 1;
constexpr char kNoKind[] = "0";
constexpr char kTheNet[] = "0";
constexpr char kPinListExtension[] = ".TKY";
constexpr char kPartFileExtension[] = ".PRT";
// Paths shorter than this name no file.
constexpr int kShortestPath = 2;

std::string_view DropBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The text up to the next blank when that blank comes within the limit; the
// rest then starts at the next token.
std::optional<std::string_view> TakeToken(std::string_view& rest, std::size_t limit) {
    const std::size_t blank = rest.substr(0, limit).find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view token = rest.substr(0, blank);
    rest = DropBlanks(rest.substr(blank));
    return token;
}

struct PinLine {
    std::string_view reference, pin, x, y, kind;
};

// Reference, pin, X and Y each ended by a blank, then the kind: the rest
// of the line with its line end.
std::optional<PinLine> SplitPinLine(std::string_view rest) {
    if (rest.size() <= kShortestSkippedLine) return std::nullopt;
    const auto reference = TakeToken(rest, kReferenceLimit);
    if (!reference || rest.size() < kShortestRestForPin) return std::nullopt;
    const auto number = TakeToken(rest, kTokenLimit);
    if (!number || rest.size() < kShortestRestForX) return std::nullopt;
    const auto x = TakeToken(rest, kTokenLimit);
    if (!x || rest.empty()) return std::nullopt;
    const auto y = TakeToken(rest, kTokenLimit);
    if (!y) return std::nullopt;
    return PinLine{*reference, *number, *x, *y, rest.empty() ? std::string_view(kNoKind) : rest};
}

struct PartEntry {
    int layer = LayerTop;
    std::string_view type;
};

// The part file, read once and indexed, so that a reference is found among
// the few lines that can hold it rather than by reading the file again for
// every pin; what each reference found is kept, so that a reference named
// by many pins is looked for once.
class PartFile {
public:
    void Load(ReaderStream& in) {
        std::string piece;
        while (in.ReadPiece(piece, kLinePiece))
            lines_.push_back(AnsiString(Platform::TrimLeadingBlanks(piece)).UpperCase().str());
        for (std::size_t line = 0; line < lines_.size(); ++line) IndexPlaces(line);
    }

    // The first line in which the reference first occurs after a blank or
    // tab and before a blank, other than at the line's start; a reference
    // that first occurs inside a longer word of a line (R1 in R10) misses
    // that line.
    std::optional<PartEntry> Find(std::string_view reference) {
        const auto known = found_.find(std::string(reference));
        if (known != found_.end()) return known->second;
        std::optional<PartEntry> part;
        if (const auto lines = linesByPlace_.find(reference); lines != linesByPlace_.end()) {
            for (const std::size_t line : lines->second)
                if ((part = PartIn(lines_[line], reference))) break;
        }
        found_.emplace(reference, part);
        return part;
    }

private:
    // Every text that could stand where a reference is found: a run of
    // characters other than blanks that a blank ends, whole or from after a
    // tab in it.
    void IndexPlaces(std::size_t line) {
        const std::string_view text = lines_[line];
        for (std::size_t start = 0, blank = text.find(' '); blank != std::string_view::npos;
             start = blank + 1, blank = text.find(' ', start)) {
            for (std::size_t at = start; at < blank;) {
                if (at > 0) Index(text.substr(at, blank - at), line);
                const std::size_t tab = text.find('\t', at);
                if (tab >= blank) break;
                at = tab + 1;
            }
        }
    }

    void Index(std::string_view place, std::size_t line) {
        std::vector<std::size_t>& lines = linesByPlace_[place];
        if (lines.empty() || lines.back() != line) lines.push_back(line);
    }

    static std::optional<PartEntry> PartIn(std::string_view line, std::string_view reference) {
        const std::size_t at = line.find(reference);
        if (at == std::string_view::npos || at == 0) return std::nullopt;
        const std::size_t end = at + reference.size();
        if (!Platform::IsBlank(line[at - 1]) || end >= line.size() || line[end] != ' ')
            return std::nullopt;
        // Through-hole (DIP) and component-side (SMD_C) parts are on the top,
        // solder-side ones (SMD_S) on the bottom.
        PartEntry part;
        if (!Holds(line, "DIP") && !Holds(line, "SMD_C") && Holds(line, "SMD_S")) part.layer = LayerBottom;
        // The second word after the reference, when a blank ends it.
        std::string_view rest = DropBlanks(line.substr(end));
        if (TakeToken(rest, rest.size()))
            if (const auto type = TakeToken(rest, rest.size())) part.type = CutTo(*type, kZukenPartTypeLength);
        return part;
    }

    std::vector<std::string> lines_;
    std::unordered_map<std::string_view, std::vector<std::size_t>> linesByPlace_;
    std::unordered_map<std::string, std::optional<PartEntry>> found_;
};

bool PathHolds(const AnsiString& path, const char* extension) {
    return Holds(path.UpperCase().str(), extension);
}

class ZukenPins {
public:
    ZukenPins(ReaderStream& in, PartFile* parts, RecordFile& out) : in_(in), parts_(parts), out_(out) {}

    void Run() {
        const int net = GetNetNumber(kTheNet);
        std::string piece;
        while (in_.ReadPiece(piece, kLinePiece)) {
            const std::string line = AnsiString(Platform::TrimLeadingBlanks(piece)).UpperCase().str();
            if (Holds(line, "UNIT")) UnitIndex = UnitNamedIn(line);
            if (const std::optional<PinLine> pin = SplitPinLine(line)) Write(*pin, net);
        }
        // The count ends its line, so that the next console line starts
        // on a line of its own.
        if (pinLines_ > 0) WriteConsoleLine("");
    }

private:
    void Write(const PinLine& pin, int net) {
        PartEntry part;
        if (parts_) {
            WriteConsoleText(fmt::format("\r Reading {:5d}  ", ++pinLines_));
            if (const std::optional<PartEntry> found = parts_->Find(pin.reference)) part = *found;
        }
        const std::string name(CutTo(fmt::format("{}-{}", pin.reference, pin.pin), kNameLength));
        const double factor = CurrentUnitFactor();
        ImportRecord record;
        record.X = static_cast<float>(LeadingNumber(pin.x) * factor);
        record.Y = static_cast<float>(LeadingNumber(pin.y) * factor);
        record.Length = record.Width = kZukenPadHalfSize;
        record.Net = net;
        record.Layer = part.layer;
        record.Name = name;
        record.Contents = part.type;
        record.Shape = LeadingNumber(pin.kind) == kSurfacePinKind ? ShapeSurface : ShapeThroughHole;
        out_.Write(record);
    }

    ReaderStream& in_;
    PartFile* parts_;
    RecordFile& out_;
    int pinLines_ = 0;
};

}  // namespace

int ReadZuken(const AnsiString& input, const AnsiString& input2, const AnsiString& output) {
    // Either order of choice ends with the pin list first; a part file alone
    // is read as both.
    AnsiString pinList = input;
    AnsiString partFile = input2;
    if (PathHolds(pinList, kPartFileExtension)) std::swap(pinList, partFile);
    if (PathHolds(partFile, kPinListExtension)) std::swap(pinList, partFile);
    if (partFile.Length() >= kShortestPath && pinList.Length() < kShortestPath) pinList = partFile;

    ImportRecordCount = 0;
    UnitIndex = Unit::Micrometre;
    ReaderStream pins;
    if (!pins.Open(pinList)) return 0;
    std::optional<PartFile> parts;
    if (partFile.Length() >= kShortestPath) {
        ReaderStream partText;
        if (!partText.Open(partFile)) return 0;
        parts.emplace().Load(partText);
        if (partText.Failed()) return 0;
    }
    RecordFile out;
    if (!out.Open(output)) return 0;
    WriteConsoleLine("ZUKEN  file importing...");
    ZukenPins(pins, parts ? &*parts : nullptr, out).Run();
    return FinishReader(pins, out);
}

}  // namespace QzRdCad
