// The ALLEGRO pin report reader: a header line naming the columns REFDES,
// COMP_VALUE, PIN_NUMBER, PIN_X, PIN_Y and maybe SYM_MIRROR, then a line
// per pin. Reports come comma-separated in mils, or blank-separated in
// inches with the pin numbers written as "PIN[n]"; the first lines after
// the header tell which. The report has no nets.
#include "cadreader/import/CadReaders.h"
#include "cadreader/import/ReaderStart.h"
#include "cadreader/import/ReaderStream.h"
#include "cadreader/import/ReaderTokens.h"
#include "cadreader/import/RecordLine.h"
#include "platform/system/text/Blanks.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace QzRdCad {

namespace {

constexpr std::size_t kReportLinePiece = 253;
constexpr std::size_t kShortestReportLine = 5;
constexpr std::size_t kLongestReportLine = 250;
// Lines after the header looked at to tell the layouts apart.
constexpr int kExaminedLines = 100;
constexpr double kCommaScale = 1.0;
constexpr double kInchesToMils = 1000.0;
constexpr float kAllegroPadHalfSize = 10.0f;

enum Column { RefDes, Value, PinNumber, PinX, PinY, Mirror, ColumnCount };
constexpr std::size_t kPinColumns = PinY + 1;
constexpr std::string_view kHeader[kPinColumns] = {"REFDES", "COMP_VALUE", "PIN_NUMBER", "PIN_X", "PIN_Y"};
constexpr std::string_view kPinOpen = "PIN[";
constexpr std::string_view kPinClose = "]";
// A bracketed pin number is reduced only when something lies between.
constexpr std::size_t kShortestBracketedPin = kPinOpen.size() + kPinClose.size() + 1;

enum class Layout { Comma, Blank };


std::string Upper(std::string_view text) { return AnsiString(text).UpperCase().str(); }

// The next line of a length the reader looks at.
bool NextLine(ReaderStream& in, std::string& line, std::size_t longest) {
    while (in.ReadPiece(line, kReportLinePiece))
        if (line.size() >= kShortestReportLine && line.size() <= longest) return true;
    return false;
}

// Blank layout when more than one of the lines after the header, and more
// than half of them, carry a bracketed pin number after a blank or tab.
Layout DetectLayout(ReaderStream& in) {
    std::string line;
    bool headerSeen = false;
    int examined = 0;
    int bracketed = 0;
    while (examined < kExaminedLines && NextLine(in, line, kReportLinePiece)) {
        line = Upper(line);
        if (!headerSeen) {
            headerSeen = Holds(line, "COMP_VALUE") && Holds(line, "PIN_NUMBER") && Holds(line, "PIN_X") &&
                         Holds(line, "PIN_Y");
            continue;
        }
        ++examined;
        if (Holds(line, "\tPIN[") || Holds(line, " PIN[")) ++bracketed;
    }
    const int lines = 1 + examined;
    return bracketed > 1 && bracketed > lines / 2 ? Layout::Blank : Layout::Comma;
}

struct Fields {
    std::array<std::string_view, ColumnCount> text;
    std::size_t count = 0;
};

class FieldSplit {
public:
    FieldSplit(std::string_view line, Layout layout) : line_(line), layout_(layout) {}

    // At most six fields, empty ones dropped; the last runs to the end of
    // the line.
    Fields Split() {
        Fields fields;
        std::size_t at = 0;
        while (at < line_.size() && fields.count < ColumnCount) {
            if (fields.count + 1 == ColumnCount) {
                while (at < line_.size() && (Platform::IsBlankOrControl(line_[at]) || EndsField(at, fields.count))) ++at;
                Keep(fields, line_.substr(at));
                break;
            }
            const std::size_t start = at;
            while (at < line_.size() && !EndsField(at, fields.count)) ++at;
            Keep(fields, line_.substr(start, at - start));
            ++at;
        }
        return fields;
    }

private:
    static void Keep(Fields& fields, std::string_view field) {
        field = Platform::TrimBlanksAndControls(field);
        if (!field.empty()) fields.text[fields.count++] = field;
    }

    // A value such as "10K 1%" holds blanks in the blank layout: a blank
    // goes on in the value while "PIN[" lies further on.
    bool EndsField(std::size_t at, std::size_t column) const {
        const char c = line_[at];
        if (c == ',') return true;
        if (layout_ == Layout::Comma || !Platform::IsBlankOrControl(c)) return false;
        return !(c == ' ' && column == Value && line_.find(kPinOpen, at + 2) != std::string_view::npos);
    }

    std::string_view line_;
    Layout layout_;
};

bool IsHeader(const Fields& fields) {
    for (std::size_t column = 0; column < kPinColumns; ++column)
        if (Upper(fields.text[column]) != kHeader[column]) return false;
    return true;
}

// "PIN[12]" is pin 12.
std::string_view PinNumberOf(std::string_view text, Layout layout) {
    if (layout == Layout::Blank && text.size() >= kShortestBracketedPin && text.starts_with(kPinOpen) &&
        text.ends_with(kPinClose))
        return text.substr(kPinOpen.size(), text.size() - kPinOpen.size() - kPinClose.size());
    return text;
}

void WritePin(const Fields& fields, Layout layout, RecordFile& out) {
    const double scale = layout == Layout::Blank ? kInchesToMils : kCommaScale;
    const std::string name =
        std::string(fields.text[RefDes]) + "-" + std::string(PinNumberOf(fields.text[PinNumber], layout));
    ImportRecord record;
    record.X = static_cast<float>(LeadingNumber(fields.text[PinX]) * scale);
    record.Y = static_cast<float>(LeadingNumber(fields.text[PinY]) * scale);
    record.Length = record.Width = kAllegroPadHalfSize;
    record.Net = 0;
    record.Layer = fields.count > Mirror && Upper(fields.text[Mirror]) == "YES" ? LayerBottom : LayerTop;
    record.Name = name;
    record.Contents = fields.text[Value];
    record.Shape = ShapeThroughHole;
    out.Write(record);
}

}  // namespace

int ReadAllegro(const AnsiString& input, const AnsiString& output) {
    ReaderStream in;
    RecordFile out;
    if (!in.OpenAsText(input) || !out.Open(output)) return 0;
    const Layout layout = DetectLayout(in);
    in.Rewind();
    ImportRecordCount = 0;
    bool headerSeen = false;
    std::string line;
    while (NextLine(in, line, kLongestReportLine)) {
        const Fields fields = FieldSplit(line, layout).Split();
        if (fields.count < kPinColumns) continue;
        if (!headerSeen)
            headerSeen = IsHeader(fields);
        else
            WritePin(fields, layout, out);
    }
    return FinishReader(in, out);
}

}  // namespace QzRdCad
