// The CADENCE in-circuit test export: fields separated by "!". A "J!" line
// names the unit; an "S!" line is one pin: its net, part, pin, position,
// test point mark and the layers it spans. A top pin whose test point lies
// on the bottom gets a test point record of its own there.
#include "cadreader/import/CadReaders.h"
#include "cadreader/import/NetTable.h"
#include "cadreader/import/ReaderStart.h"
#include "cadreader/import/ReaderText.h"
#include "cadreader/import/ReaderTokens.h"
#include "cadreader/import/ReaderUnits.h"
#include "cadreader/import/RecordLine.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace QzRdCad {

namespace {

constexpr std::size_t kCadenceLinePiece = 199;
constexpr char kMark = '!';
// A pin line has at least this many marks; fields after more are not read.
constexpr int kFewestPinMarks = 15;
constexpr int kMarksRead = 22;
constexpr std::size_t kFieldLength = 62;
constexpr std::size_t kNameLength = 19;
constexpr float kCadencePadHalfSize = 10.0f;

// Fields of a pin line, numbered from 1 after the first mark.
enum Field {
    NetName = 1,
    Reference = 4,
    SecondContents = 6,
    Contents = 7,
    Pin = 10,
    X = 11,
    Y = 12,
    TestPointMark = 15,
    FirstLayer = 16,
    LastLayer = 17,
};

struct PinFields {
    std::array<std::string_view, kMarksRead + 1> field;   // field 0 unused
    int marks = 0;
};

PinFields SplitFields(std::string_view line) {
    PinFields fields;
    std::size_t at = line.find(kMark);
    while (at != std::string_view::npos) {
        ++fields.marks;
        const std::size_t next = line.find(kMark, at + 1);
        if (fields.marks <= kMarksRead) {
            const std::size_t end = next == std::string_view::npos ? line.size() : next;
            fields.field[fields.marks] = CutTo(line.substr(at + 1, end - at - 1), kFieldLength);
        }
        at = next;
    }
    return fields;
}

int UnitOfJobLine(std::string_view line) {
    if (Holds(line, "!INCH")) return Unit::Inch;
    if (Holds(line, "!MM") || Holds(line, "!MILIMET")) return Unit::Millimetre;
    return Unit::Mil;
}

std::optional<int> SideNamedIn(std::string_view layer) {
    if (Holds(layer, "TOP")) return LayerTop;
    if (Holds(layer, "BOT")) return LayerBottom;
    return std::nullopt;
}

// The first layer names the side; when it names neither, the last does.
int LayerOf(const PinFields& f) {
    if (f.field[FirstLayer].empty()) return LayerTop;
    if (const auto side = SideNamedIn(f.field[FirstLayer])) return *side;
    return SideNamedIn(f.field[LastLayer]).value_or(LayerTop);
}

class CadenceFile {
public:
    explicit CadenceFile(RecordFile& out) : out_(out) {}

    void ReadLine(std::string_view line) {
        if (line.starts_with("J!")) {
            UnitIndex = UnitOfJobLine(line);
            return;
        }
        if (!line.starts_with("S!")) return;
        const PinFields f = SplitFields(line);
        if (f.marks < kFewestPinMarks || f.field[Reference].empty()) return;
        WritePin(f);
    }

private:
    void WritePin(const PinFields& f) {
        const std::string_view reference = f.field[Reference];
        const std::string_view pin = f.field[Pin];
        const std::string name = pin.empty() ? std::string(reference) : fmt::format("{}.{}", reference, pin);
        const std::string_view mark = f.field[TestPointMark];
        if (!mark.empty()) ++testPoints_;

        const double factor = CurrentUnitFactor();
        ImportRecord record;
        record.X = static_cast<float>(LeadingNumber(f.field[X]) * factor);
        record.Y = static_cast<float>(LeadingNumber(f.field[Y]) * factor);
        record.Length = record.Width = kCadencePadHalfSize;
        record.Net = GetNetNumber(f.field[NetName]);
        record.Layer = LayerOf(f);
        record.Name = CutTo(name, kNameLength);
        record.Contents =
            f.field[Contents].empty() ? CutTo(f.field[SecondContents], kNameLength) : f.field[Contents];
        record.Shape = f.field[FirstLayer] == f.field[LastLayer] ? ShapeSurface : ShapeThroughHole;
        out_.Write(record);

        // The pin is probed from the bottom.
        if (mark.empty() || record.Layer != LayerTop || !Holds(mark, "BOT")) return;
        const std::string testPoint = fmt::format("TP{}", testPoints_);
        record.Layer = LayerBottom;
        record.Name = testPoint;
        record.Contents = {};
        record.Shape = ShapeSurface;
        out_.Write(record);
    }

    RecordFile& out_;
    int testPoints_ = 0;
};

}  // namespace

int ReadCadence(const AnsiString& input, const AnsiString& output) {
    ReaderStream in;
    RecordFile out;
    if (!StartReader(input, output, Unit::Mil, "CADENCE   file importing...", in, out)) return 0;
    CadenceFile file(out);
    std::string line;
    while (in.ReadPiece(line, kCadenceLinePiece)) {
        TrimReaderLine(line);
        if (!line.empty()) file.ReadLine(line);
    }
    return FinishReader(in, out);
}

}  // namespace QzRdCad
