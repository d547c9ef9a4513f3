// The P-CAD reader: a P-CAD database interchange text (".PDF"). Component
// definitions ("{COMP_DEF" blocks with their pins and pin locations) and the
// placed instances ("{I" blocks) lie apart in the file, so the definitions
// are gathered first; each instance then places the pins of its definition
// and takes their nets from its word list. One record line per pin, or one
// per instance whose definition the file lacks.
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/import/CadReaders.h"
#include "cadreader/import/NetTable.h"
#include "cadreader/import/PcadDefinitions.h"
#include "cadreader/import/ReaderStart.h"
#include "cadreader/import/ReaderStream.h"
#include "cadreader/import/ReaderText.h"
#include "cadreader/import/ReaderTokens.h"
#include "cadreader/import/ReaderUnits.h"
#include "cadreader/import/RecordLine.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/system/text/Blanks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace QzRdCad {

namespace {

// An instance's word list: the nets of its pins, by pin count.
constexpr int MaxSignal = 3200;
constexpr std::size_t kNameLimit = 18;         // references, list words, "reference.pin"
constexpr std::size_t kPinNameLimit = 16;
constexpr std::size_t kPlacementTextLimit = 10;
constexpr std::size_t kOffsetTextLimit = 8;
// The units pass ends once more lines than this opened a block and as many
// lines closed one: the file's header has been read.
constexpr int kHeaderOpenLines = 8;
// Shorter definition lines (line end counted) hold nothing.
constexpr std::size_t kShortestDefinitionLine = 3;
constexpr float kPinHalfSize = 15.0f;
constexpr double kRadiansPerDegree = 0.017453292222222222;   // 3.1415926 / 180
constexpr int kLastRotation = 3;                               // quarter turns

constexpr char kPadVia[] = "PADVIA";
constexpr char kPadViaQuestion[] = "Load PartsId=\"PADVIA\" Point (Y/N)?  ";
constexpr int kQuestionCaptionRow = 775;   // "Question ..."
constexpr char kSignalListWarning[] = " Error...\n\n SignalCount > MaxSignal ";

// A word of the file, read whole and cut to what a word may hold.
std::string_view CutWord(std::string_view word) { return CutTo(word, kPcadWordLimit); }

int DatabaseUnit(std::string_view line) {
    if (Holds(line, "INCH")) return Unit::Inch;
    if (Holds(line, "CMM")) return Unit::HundredthMillimetre;
    if (Holds(line, "MILIMET")) return Unit::Millimetre;
    if (Holds(line, "DECIMICRON")) return Unit::TenthMicrometre;
    return Unit::Mil;
}

// The database unit from the file's header; "%" lines are remarks.
void ReadUnits(ReaderStream& in) {
    int openLines = 0, closeLines = 0;
    std::string_view read;
    while (in.NextLine(read)) {
        const std::string line = AnsiString(Platform::TrimLeadingBlanks(read)).UpperCase().str();
        if (line.starts_with('%')) continue;
        if (Holds(line, "DBUNIT")) UnitIndex = DatabaseUnit(line);
        if (Holds(line, "{")) ++openLines;
        if (Holds(line, "}")) ++closeLines;
        if (openLines > kHeaderOpenLines && openLines == closeLines) break;
    }
}

// Each "{COMP_DEF" line with the lines after it up to and with the first one
// that begins with "}"; remarks and empty lines are left out.
std::string CollectDefinitions(ReaderStream& in) {
    std::string kept;
    const auto keep = [&kept](std::string_view line) {
        kept.append(line);
        kept.push_back('\n');
    };
    std::string_view read;
    while (in.NextLine(read)) {
        std::string_view line = Platform::TrimLeadingBlanks(read);
        if (line.starts_with('%') || !Holds(line, "{COMP_DEF")) continue;
        keep(line);
        while (in.NextLine(read)) {
            line = Platform::TrimLeadingBlanks(read);
            if (line.starts_with('%') || line.size() + kCrLfLength < kShortestDefinitionLine) continue;
            keep(line);
            if (line.starts_with('}')) break;
        }
    }
    return kept;
}

struct Placement {
    double x = 0;
    double y = 0;
    int layer = LayerTop;
    int rotation = 0;
    double angle = 0;   // degrees
};

struct Offset {
    double dx = 0;
    double dy = 0;
};

bool NamesBottomLayer(std::string_view name) {
    for (const std::string_view bottom : {"BOT", "SOLD", "SLD", "DBT"})
        if (Holds(name, bottom)) return true;
    return false;
}

// The digit after "{Ro" and its blanks; anything but 0 to 3 is 0.
int RotationAfter(std::string_view text) {
    text = Platform::TrimLeadingBlanks(text);
    if (text.empty() || text.front() < '0' || text.front() > '9') return 0;
    const int rotation = text.front() - '0';
    return rotation <= kLastRotation ? rotation : 0;
}

void ReadAttributeLine(std::string_view line, Placement& p) {
    if (Holds(line, "{Ps \"B\"}")) {
        p.layer = LayerBottom;
    } else if (const std::size_t layer = line.find("[Ly"); layer != std::string_view::npos) {
        p.layer = NamesBottomLayer(line.substr(layer + 3)) ? LayerBottom : LayerTop;
    } else {
        if (const std::size_t ro = line.find("{Ro"); ro != std::string_view::npos)
            p.rotation = RotationAfter(line.substr(ro + 3));
        if (const std::size_t pa = line.find("{Pa "); pa != std::string_view::npos)
            p.angle = LeadingNumber(line.substr(pa + 3));
    }
}

// The offset of a pin as the placed component turns it: quarter turns, the
// mirror of the bottom side (connectors are seen from the top), then the
// free angle.
Offset TurnOffset(Offset o, const Placement& p, bool mirrored) {
    switch (p.rotation) {
    case 1: o = {-o.dy, o.dx}; break;
    case 2: o = {-o.dx, -o.dy}; break;
    case 3: o = {o.dy, -o.dx}; break;
    default: break;
    }
    if (mirrored) {
        if (p.rotation == 0 || p.rotation == 2) o.dx = -o.dx;
        else o.dy = -o.dy;
    }
    if (p.angle != 0) {
        const double a = p.angle * kRadiansPerDegree;
        const double c = std::cos(a), s = std::sin(a);
        o = {c * o.dx - s * o.dy, s * o.dx + c * o.dy};
    }
    return o;
}

bool UsableText(std::string_view text, std::size_t limit) { return !text.empty() && text.size() <= limit; }

class PcadInstances {
public:
    PcadInstances(ReaderStream& in, const PcadDefinitions& definitions, RecordFile& out)
        : in_(in), definitions_(definitions), out_(out) {}

    void ReadAll() {
        std::string_view word;
        while (Word(word))
            if (word == "{I") ReadInstance();
    }

private:
    bool Word(std::string_view& word) {
        if (!in_.NextWord(word)) return false;
        word = CutWord(word);
        return true;
    }

    void ReadInstance() {
        std::string_view word;
        if (!Word(word)) return;
        const std::string definition(PcadDefinitionKey(word));
        if (!Word(word)) return;
        const std::string reference(CutTo(word, kNameLimit));
        if (!ReadSignalList()) return;
        Placement p;
        if (!ReadPlacement(p)) return;
        ReadAttributes(p);
        const double f = CurrentUnitFactor();
        p.x *= f;
        p.y *= f;

        std::size_t at = 0;
        if (!definitions_.Find(definition, at)) {
            const int net = GetNetNumber(signals_[0]);
            WritePoint(p.x, p.y, net, p.layer, reference, definition);
            return;
        }
        PlacePins(p, reference, definition, at);
    }

    // The words after the reference up to and with the first that holds "}":
    // a later word that opens a block ends the list, and the first one loses
    // its "{". False when the list is empty.
    bool ReadSignalList() {
        signalCount_ = 0;
        std::string_view word;
        while (Word(word)) {
            const bool last = Holds(word, "}");
            if (word.starts_with('{')) {
                if (signalCount_ > 0) break;
                word.remove_prefix(1);
            }
            signals_[signalCount_++].assign(CutAt(CutTo(word, kNameLimit), "}"));
            if (signalCount_ == MaxSignal) {
                signalCount_ = 0;
                if (warnSignalList_) {
                    warnSignalList_ = false;
                    ShowMessage(kSignalListWarning);
                }
            }
            if (last) break;
        }
        return signalCount_ > 0;
    }

    // "{Pl X Y}": the last word before the one with "}" is X, that one Y.
    bool ReadPlacement(Placement& p) {
        std::string_view word;
        do {
            if (!Word(word)) return false;
        } while (!Holds(word, "{Pl"));
        std::string xText, yText;
        while (Word(word)) {
            if (!Holds(word, "}")) {
                xText.assign(word);
                continue;
            }
            yText.assign(CutAt(word, "}"));
            break;
        }
        if (!UsableText(xText, kPlacementTextLimit) || !UsableText(yText, kPlacementTextLimit)) return false;
        p.x = LeadingNumber(xText);
        p.y = LeadingNumber(yText);
        return true;
    }

    // The rest of the placement's line and the lines after it, up to the
    // one that closes the instance.
    void ReadAttributes(Placement& p) {
        std::string_view line = in_.RestOfLine();
        for (;;) {
            line = Platform::TrimLeadingBlanks(line);
            if (line.starts_with('}')) return;
            ReadAttributeLine(line, p);
            if (!in_.NextLine(line)) return;
        }
    }

    // One pin per list position; a list that begins with "CN" names the
    // nets from its second word on.
    void PlacePins(const Placement& p, const std::string& reference, const std::string& definition, std::size_t at) {
        const double f = CurrentUnitFactor();
        const bool mirrored = p.layer == LayerBottom && !reference.starts_with('J');
        Offset read;   // a pin without a usable offset keeps the one before
        int pin = 0;
        std::string_view word;
        for (int i = signals_[0] == "CN" ? 1 : 0; i < signalCount_; ++i) {
            if (!NextPin(at)) return;
            if (!definitions_.Word(at, word)) return;
            const std::string_view pinName = CutTo(word, kPinNameLimit);
            ++pin;
            // Past the next word that holds "Ploc".
            at = std::min(definitions_.NextLocation(at) + 1, definitions_.WordCount());
            std::string_view xText, yText;
            if (definitions_.Word(at, word)) xText = CutAt(word, "}");
            if (definitions_.Word(at, word)) yText = CutAt(word, "}");
            if (UsableText(xText, kOffsetTextLimit)) read.dx = LeadingNumber(xText);
            if (UsableText(yText, kOffsetTextLimit)) read.dy = LeadingNumber(yText);

            const Offset o = TurnOffset({read.dx * f, read.dy * f}, p, mirrored);
            const std::string name(CutTo(reference + "." + std::string(pinName), kNameLimit));
            // A position past the words of the list names no net: the pin
            // is a net of its own.
            const int net = GetNetNumber(pin < signalCount_ ? signals_[pin] : std::string_view());
            WritePoint(p.x + o.dx, p.y + o.dy, net, p.layer, name, definition);
        }
    }

    // To the word after the next "{P" of the definition; false at its end.
    bool NextPin(std::size_t& at) const {
        const std::size_t mark = definitions_.NextPinOrEnd(at);
        std::string_view word;
        at = mark;
        return definitions_.Word(at, word) && word == "{P";
    }

    void WritePoint(double x, double y, int net, int layer, std::string_view name, std::string_view contents) {
        const std::string upper = AnsiString(name).UpperCase().str();
        if (Holds(upper, kPadVia) && !LoadPadVia()) return;
        ImportRecord record;
        record.X = static_cast<float>(x);
        record.Y = static_cast<float>(y);
        record.Length = kPinHalfSize;
        record.Width = kPinHalfSize;
        record.Net = net;
        record.Layer = layer;
        record.Name = upper;
        record.Contents = contents;
        record.Shape = ShapeSurface;
        out_.Write(record);
    }

    // Asked once a run; any answer but Yes leaves out every such point.
    bool LoadPadVia() {
        if (askPadVia_) {
            askPadVia_ = false;
            loadPadVia_ = Application->MessageBox(kPadViaQuestion, MessageText(kQuestionCaptionRow).c_str(),
                                                  MB_YESNO | MB_ICONQUESTION) == IDYES;
        }
        return loadPadVia_;
    }

    ReaderStream& in_;
    const PcadDefinitions& definitions_;
    RecordFile& out_;
    // Copies: the stream's words last only until the next one is read.
    std::vector<std::string> signals_ = std::vector<std::string>(MaxSignal);
    int signalCount_ = 0;
    bool askPadVia_ = true;
    bool loadPadVia_ = true;
    bool warnSignalList_ = true;
};

}  // namespace

int ReadPcad(const AnsiString& input, const AnsiString& output) {
    ReaderStream in;
    RecordFile out;
    if (!StartReader(input, output, Unit::Mil, "P-CAD  file importing...", in, out)) return 0;
    ReadUnits(in);
    in.Rewind();
    const PcadDefinitions definitions(CollectDefinitions(in));
    in.Rewind();
    PcadInstances(in, definitions, out).ReadAll();
    return FinishReader(in, out);
}

}  // namespace QzRdCad
