// The IPC-D-356 reader: a bare-board test netlist in fixed columns. Only the
// units parameter record and the test records are read; every other record
// is skipped. One record line per test record: the feature's position, its
// pad size, its net and access side, its reference and pin, its net name.
#include "cadreader/import/CadReaders.h"
#include "cadreader/import/ConsoleLines.h"
#include "cadreader/import/NetTable.h"
#include "cadreader/import/ReaderTokens.h"
#include "cadreader/import/ReaderUnits.h"
#include "cadreader/import/RecordLine.h"
#include "platform/system/files/TextFiles.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace QzRdCad {

namespace {

// Columns of a line, counted from 1 as the format counts them. Only the
// first kLineColumns of a line are read; a shorter line is padded with
// blanks so that every column exists.
constexpr std::size_t kLineColumns = 126;

struct Columns {
    int first;
    int last;
};

constexpr Columns kUnitsKeyword{4, 8};
constexpr Columns kCustKeyword{10, 13};
constexpr int kUnitsValueColumn = 14;

constexpr int kFeatureColumn = 2;   // "2" surface feature, else through-hole
constexpr int kUnitColumn = 3;
constexpr Columns kNetName{4, 17};
constexpr Columns kReference{21, 31};   // reference, "-" and pin
constexpr int kHoleMarkColumn = 33;
constexpr Columns kHoleDiameter{34, 37};
constexpr Columns kAccessCode{40, 41};
constexpr Columns kX{43, 49};
constexpr Columns kY{51, 57};
constexpr Columns kSizeX{59, 62};
constexpr Columns kSizeY{64, 67};
constexpr Columns kRotation{69, 71};

constexpr float kSmallestHalfSize = 5.0f;
constexpr int kTopAccessCode = 1;
constexpr char kUnconnected[] = "N/C";

char At(std::string_view line, int column) { return line[static_cast<std::size_t>(column - 1)]; }

std::string_view Span(std::string_view line, Columns c) {
    return line.substr(static_cast<std::size_t>(c.first - 1), static_cast<std::size_t>(c.last - c.first + 1));
}

// A field with every blank in it removed.
std::string Field(std::string_view line, Columns c) {
    std::string field(Span(line, c));
    std::erase(field, ' ');
    return field;
}

double Number(std::string_view line, Columns c) { return LeadingNumber(Field(line, c)); }

// The line as its columns: cut at its first CR, upper-cased, padded.
std::string ColumnsOf(std::string_view text) {
    text = text.substr(0, std::min(text.find('\r'), kLineColumns));
    std::string line = AnsiString(text).UpperCase().str();
    line.resize(kLineColumns, ' ');
    return line;
}

// Conductor, adjacency and outline records of IPC-D-356A carry a 3 in
// column 1 too, but they are not test records.
bool IsTestRecord(std::string_view line) {
    if (At(line, 1) != '3') return false;
    const std::string_view kind = line.substr(1, 2);
    return kind != "78" && kind != "79" && kind != "89";
}

class IpcD356File {
public:
    explicit IpcD356File(RecordFile& out) : out_(out) {}

    void Read(std::string_view line) {
        if (At(line, 1) == 'P') ReadParameter(line);
        else if (IsTestRecord(line)) ReadTest(line);
    }

private:
    // "UNITS CUST 1" is micrometres; the unit in force after a units record
    // with a value is the one that a 7 in column 3 returns to.
    void ReadParameter(std::string_view line) {
        if (Span(line, kUnitsKeyword) != "UNITS" || Span(line, kCustKeyword) != "CUST") return;
        std::string_view value = line.substr(kUnitsValueColumn - 1);
        value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
        if (!value.empty() && value.front() >= '0' && value.front() <= '9' && LeadingNumber(value) == 1)
            UnitIndex = Unit::Micrometre;
        if (!value.empty()) fileUnit_ = UnitIndex;
    }

    void SwitchUnit(char code) {
        switch (code) {
        case '1':
        case '3': UnitIndex = Unit::Mil; break;
        case '2':
        case '4': UnitIndex = Unit::TenThousandthInch; break;
        case '7': UnitIndex = fileUnit_; break;
        default: break;
        }
    }

    void ReadTest(std::string_view line) {
        SwitchUnit(At(line, kUnitColumn));
        const int shape = At(line, kFeatureColumn) == '2' ? ShapeSurface : ShapeThroughHole;
        std::string net = Field(line, kNetName);
        // Every unconnected feature forms a net of its own.
        if (net.starts_with(kUnconnected)) net += "-" + std::to_string(++unconnected_);
        const std::string name = Field(line, kReference);
        const int access = static_cast<int>(Number(line, kAccessCode));
        const double f = CurrentUnitFactor();

        double length = 0, width = 0;
        if (shape == ShapeThroughHole && At(line, kHoleMarkColumn) == 'D') {
            double hole = Number(line, kHoleDiameter);
            if (hole == 0) hole = Number(line, kSizeX);
            length = width = std::max(f * hole * 0.5, double(kSmallestHalfSize));
        } else {
            length = std::max(f * Number(line, kSizeX) * 0.5, double(kSmallestHalfSize));
            width = std::max(f * Number(line, kSizeY) * 0.5, double(kSmallestHalfSize));
        }
        const std::string rotation = Field(line, kRotation);
        if (rotation.find("90") != std::string::npos || rotation.find("270") != std::string::npos)
            std::swap(length, width);

        ImportRecord record;
        record.X = static_cast<float>(f * Number(line, kX));
        record.Y = static_cast<float>(f * Number(line, kY));
        record.Length = static_cast<float>(length);
        record.Width = static_cast<float>(width);
        record.Net = GetNetNumber(net);
        record.Layer = access == kTopAccessCode ? LayerTop : LayerBottom;
        record.Name = name;
        record.Contents = net;
        record.Shape = shape;
        out_.Write(record);
    }

    RecordFile& out_;
    int fileUnit_ = Unit::TenThousandthInch;
    int unconnected_ = 0;
};

}  // namespace

int ReadIpcD356(const AnsiString& input, const AnsiString& output) {
    ImportRecordCount = 0;
    UnitIndex = Unit::TenThousandthInch;
    Platform::TextReader in;
    if (!in.Open(input)) return 0;
    RecordFile out;
    if (!out.Open(output)) return 0;
    WriteConsoleLine("IPC-D-356  file importing...");
    IpcD356File file(out);
    // Only the columns are read: no more of a line is held.
    std::string read;
    std::size_t length = 0;
    while (in.ReadLineStart(read, kLineColumns, length)) file.Read(ColumnsOf(read));
    const bool whole = in.Error().empty();
    in.Close();
    return whole && out.Close() ? 1 : 0;
}

}  // namespace QzRdCad
