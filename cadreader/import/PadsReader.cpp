// The PADS reader: a PADS ASCII design file. Each signal of its signal
// section lists pin pairs, each followed by the coordinate lines of the
// route between them; the first coordinate line after a pair places its
// first pin and the last one its second pin. Vias on the way are points of
// their own. Files that declare PADS-PERFORM then go through the part pass,
// which adds the part types and sides.
//
// PADS Layout writes a pair as the two pin names alone on their line, its
// coordinates in basic units when its format line says BASIC, and the
// vertex where a route ends on a pad on layer 65.
#include "cadreader/DigitChar.h"
#include "cadreader/import/CadReaders.h"
#include "cadreader/import/ConsoleLines.h"
#include "cadreader/import/PadsParts.h"
#include "cadreader/import/PadsRecords.h"
#include "cadreader/import/ReaderStart.h"
#include "cadreader/import/ReaderStream.h"
#include "cadreader/import/ReaderTokens.h"
#include "cadreader/import/ReaderUnits.h"
#include "cadreader/import/RecordLine.h"
#include "platform/system/text/Blanks.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QzRdCad {

namespace {

constexpr std::size_t kHeaderPiece = 119;
constexpr std::size_t kSignalRestLimit = 127;
// Longer words and rests are not taken as a group of the signal section.
constexpr std::size_t kGroupTextLimit = 118;
constexpr std::size_t kShortestKeyword = 2;

constexpr int kDefaultMaximumLayer = 2;
// The layer word of a route vertex that ends on a pad: the route stays on
// the layer it came on.
constexpr std::string_view kEndsOnPadLayer = "65";
constexpr double kBasicUnitsPerMil = 38100.0;
constexpr float kUnset = -99999.0f;
constexpr float kPadsPinHalfSize = 15.0f;
constexpr char kVia[] = "VIA";

// The unit a "UNITS" digit selects.
constexpr std::array<int, 10> kUnitOfDigit = {
    Unit::Mil,                  // 0
    Unit::Millimetre,           // 1
    Unit::Inch,                 // 2
    Unit::HundredthMillimetre,  // 3
    Unit::TenThousandthInch,    // 4
    Unit::HundredthMil,         // 5
    Unit::ThousandthMil,        // 6
    Unit::TenthMicrometre,      // 7
    Unit::Mil,                  // 8
    Unit::Mil,                  // 9
};

// The whole number that starts at the text's first digit: false when the
// text has none. A number too large for an int reads as the largest one.
bool NumberFromFirstDigit(std::string_view text, int& number) {
    const std::size_t first = text.find_first_of("0123456789");
    if (first == std::string_view::npos) return false;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + first, end, number).ec != std::errc()) number = std::numeric_limits<int>::max();
    return true;
}

struct PadsHeader {
    int maximumLayer = kDefaultMaximumLayer;
    bool perform = false;
    bool basicUnits = false;   // the format line says BASIC: whole basic units, whatever UNITS says
};

// The file's first line, "!PADS-POWERPCB-V9.5-BASIC! ...", names its format.
bool DeclaresBasicUnits(std::string line) {
    TrimReaderLine(line);
    return line.starts_with('!') && Holds(line, "BASIC");
}

void ReadUnits(std::string_view line) {
    std::size_t at = line.find("UNITS") + std::string_view("UNITS").size();
    while (at < line.size() && Platform::IsBlank(line[at])) ++at;
    if (at < line.size() && IsDigit(line[at])) UnitIndex = kUnitOfDigit[static_cast<std::size_t>(line[at] - '0')];
}

// The header up to the first "*SIGNAL*" line, then the lines that name the
// columns of the signal section. False when the file lacks them.
bool ReadHeader(ReaderStream& in, PadsHeader& header) {
    std::string line;
    bool formatLine = true;
    while (in.ReadPiece(line, kHeaderPiece)) {
        if (std::exchange(formatLine, false)) header.basicUnits = DeclaresBasicUnits(line);
        if (line.size() == kHeaderPiece) continue;   // a piece of a longer line
        TrimReaderLine(line);
        if (line.empty()) continue;
        if (Holds(line, "*SIGNAL*")) break;
        if (Holds(line, "MAXIMUMLAYER")) {
            NumberFromFirstDigit(std::string_view(line).substr(line.find("MAXIMUMLAYER")), header.maximumLayer);
        } else if (Holds(line, "PADS-PERFORM")) {
            header.perform = true;
        } else if (Holds(line, "UNITS") && !Holds(line, "*REMARK*")) {
            ReadUnits(line);
        }
    }
    while (in.ReadPiece(line, kHeaderPiece))
        if (Holds(line, "REFNM.PIN")) break;
    while (in.ReadPiece(line, kHeaderPiece))
        if (Holds(line, "XLOC YLOC ")) return true;
    return false;
}

std::string Cut(const std::string& name) { return name.substr(0, PadsNameLength); }

// A section keyword such as "*POUR*" or "*END*": the signal section is over.
bool IsSectionKeyword(std::string_view word) {
    return word.size() >= kShortestKeyword && word.front() == '*' && word.back() == '*';
}

class SignalPass {
public:
    SignalPass(const PadsHeader& header, std::vector<PadsPinRecord>& pins)
        : maximumLayer_(header.maximumLayer),
          factor_(header.basicUnits ? 1.0 / kBasicUnitsPerMil : CurrentUnitFactor()),
          pins_(pins) {
        Unset(first_);
        Unset(second_);
    }

    void Run(ReaderStream& in) {
        if (StartFirstSignal(in)) {
            while (ReadGroup(in)) {
            }
        }
        WritePending();
    }

private:
    static void Unset(PadsPinRecord& pin) { pin.X = pin.Y = kUnset; }
    static bool IsSet(const PadsPinRecord& pin) { return pin.X != kUnset && pin.Y != kUnset; }

    // Up to the first "*SIGNAL*" word: its name and the rest of its line.
    bool StartFirstSignal(ReaderStream& in) {
        std::string word;
        while (in.ReadWord(word))
            if (word.size() >= kShortestKeyword && Holds(word, "*SIGNAL*")) break;
        if (word.empty()) return false;
        std::string name, rest;
        in.ReadWord(name);
        in.ReadRest(rest, kSignalRestLimit);
        StartSignal(name);
        return ordinal_ != 0 && !Holds(rest, "*REMARK*");
    }

    void StartSignal(const std::string& name) {
        signal_ = Cut(name);
        if (!name.empty()) ++ordinal_;
    }

    static bool IsPinPair(const std::string& a, const std::string& b) {
        return BeginsAsName(a.front()) && a.size() >= 2 && b.size() >= 2;
    }

    // Three words and the rest of the line, or a pin pair or a signal's
    // start alone on its line: false when the pass is over.
    bool ReadGroup(ReaderStream& in) {
        std::string a, b, c, rest;
        if (!in.ReadWord(a)) return false;
        in.ReadWord(b);
        const bool twoWordLine = !b.empty() && (Holds(a, "*SIGNAL*") || IsPinPair(a, b)) && in.LineEndsAhead();
        if (!twoWordLine) {
            in.ReadWord(c);
            in.ReadRest(rest, kSignalRestLimit);
        }
        if (a.size() > kGroupTextLimit || b.empty() || (c.empty() && !twoWordLine) || rest.size() > kGroupTextLimit)
            return true;
        a = Cut(a);
        b = Cut(b);
        c = Cut(c);

        if (Holds(a, "*REMARK*") || Holds(b, "*REMARK*") || Holds(c, "*REMARK*")) return false;
        if (Holds(a, "*SIGNAL*")) {
            WritePending();
            StartSignal(b);
            firstPin_.clear();
            secondPin_.clear();
            return true;
        }
        if (IsSectionKeyword(a)) return false;
        if (!IsPinPair(a, b)) {
            ReadCoordinates(a, b, c, rest);
            return true;
        }
        WritePending();
        firstPin_ = a;
        secondPin_ = b;
        return true;
    }

    // The layer word of a vertex, or of the vertex before it when the route
    // ends there on a pad; the first vertex of a route has none before it.
    std::string VertexLayer(const std::string& written) {
        if (written == kEndsOnPadLayer && routeLayer_) return *routeLayer_;
        routeLayer_ = written;
        return written;
    }

    void ReadCoordinates(const std::string& a, const std::string& b, const std::string& word, const std::string& rest) {
        const auto x = static_cast<float>(LeadingNumber(a) * factor_);
        const auto y = static_cast<float>(LeadingNumber(b) * factor_);
        const std::string c = VertexLayer(word);
        if (!IsSet(first_)) {
            int layer = 0;
            NumberFromFirstDigit(c, layer);
            first_ = Pin(x, y, firstPin_, layer == maximumLayer_ ? LayerBottom : LayerTop);
        } else if (Holds(rest, "STANDARDVIA")) {
            Collect(Pin(x, y, kVia, LayerTop));
        } else {
            const bool top = c.starts_with('0') || c.starts_with('1') || Holds(c, "31");
            second_ = Pin(x, y, secondPin_, top ? LayerTop : LayerBottom);
        }
    }

    PadsPinRecord Pin(float x, float y, std::string_view name, int layer) const {
        PadsPinRecord pin{};
        pin.X = x;
        pin.Y = y;
        SetPadsText(pin.NetText, std::to_string(ordinal_));
        SetPadsText(pin.Contents, signal_);
        SetPadsText(pin.Name, name);
        pin.Layer = layer;
        pin.Shape = ShapeSurface;
        pin.Length = kPadsPinHalfSize;
        pin.Width = kPadsPinHalfSize;
        return pin;
    }

    void Collect(PadsPinRecord pin) {
        pin.Ordinal = ++ImportRecordCount;
        pins_.push_back(pin);
    }

    void WritePending() {
        if (IsSet(first_)) Collect(first_);
        if (IsSet(second_)) Collect(second_);
        Unset(first_);
        Unset(second_);
        routeLayer_.reset();
    }

    const int maximumLayer_;
    const double factor_;
    std::vector<PadsPinRecord>& pins_;
    int ordinal_ = 0;
    std::string signal_;
    std::string firstPin_;
    std::string secondPin_;
    PadsPinRecord first_{};    // the first pin of the pair, at the first coordinate line
    PadsPinRecord second_{};   // the second pin, at the last one so far
    std::optional<std::string> routeLayer_;   // of the route's last vertex
};

}  // namespace

int ReadPads(const AnsiString& input, const AnsiString& output) {
    ReaderStream in;
    RecordFile out;
    if (!StartReader(input, output, Unit::Mil, "PADS  file importing...", in, out)) return 0;

    PadsHeader header;
    if (!ReadHeader(in, header)) {
        WriteConsoleLine("Data format notmatched!!");
        return 0;
    }
    std::vector<PadsPinRecord> pins;
    SignalPass(header, pins).Run(in);

    // The count stays that of the points collected: the lines written below
    // are those points again, or fewer once twins are gone.
    const int collected = ImportRecordCount;
    if (header.perform && pins.size() > 1) ReadPadsParts(pins, in, out);
    else WritePadsPins(out, pins, RecordNameWidth);
    ImportRecordCount = collected;
    return FinishReader(in, out);
}

}  // namespace QzRdCad
