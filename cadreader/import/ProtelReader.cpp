// The PROTEL reader: a PROTEL PCB text. Its "NETDEF" blocks are read first
// into the net table; then each component ("COMP" up to "ENDCOMP") gives a
// record per pin ("CP", its X Y line and its pin number line), named
// reference "." pin and numbered by the net that lists it. Mils throughout.
#include "cadreader/import/CadReaders.h"
#include "cadreader/import/NetTable.h"
#include "cadreader/import/ProtelNets.h"
#include "cadreader/import/ReaderStart.h"
#include "cadreader/import/ReaderStream.h"
#include "cadreader/import/ReaderText.h"
#include "cadreader/import/ReaderTokens.h"
#include "cadreader/import/ReaderUnits.h"
#include "cadreader/import/RecordLine.h"
#include "platform/system/text/Blanks.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace QzRdCad {

namespace {

constexpr std::size_t kReferenceLength = 18;
constexpr std::size_t kProtelPartTypeLength = 18;
// Longer pin numbers leave the pin named by its reference alone.
constexpr std::size_t kLongestPinNumber = 9;
constexpr float kProtelPadHalfSize = 20.0f;

// "RES 10K" is "10K"; a line without a blank is taken whole.
std::string PartType(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank != std::string_view::npos) line = Platform::TrimLeadingBlanks(line.substr(blank + 1));
    return std::string(CutTo(line, kProtelPartTypeLength));
}

// The first word and the word after it; a missing word reads as 0.
void ReadPosition(std::string_view line, float& x, float& y) {
    line = Platform::TrimLeadingBlanks(line);
    x = static_cast<float>(LeadingNumber(line));
    const auto gap = std::ranges::find_if(line, Platform::IsBlank);
    y = gap == line.end() ? 0.0f : static_cast<float>(LeadingNumber(Platform::TrimLeadingBlanks({gap, line.end()})));
}

class ComponentPass {
public:
    ComponentPass(ReaderStream& in, RecordFile& out) : in_(in), out_(out) {}

    void Run() {
        std::string line;
        while (in_.ReadPiece(line, ProtelLinePiece)) {
            TrimReaderLine(line);
            if (Holds(line, "COMP") && !Holds(line, "ENDCOMP")) ReadComponent();
        }
    }

private:
    bool ReadLine(std::string& line) {
        if (!in_.ReadPiece(line, ProtelLinePiece)) return false;
        TrimReaderLine(line);
        return true;
    }

    // The reference, a line skipped, the part type line, then the pins.
    void ReadComponent() {
        std::string line;
        if (!ReadLine(line)) return;
        const std::string reference(CutTo(line, kReferenceLength));
        if (!ReadLine(line) || !ReadLine(line)) return;
        const std::string partType = PartType(line);
        while (ReadLine(line) && !Holds(line, "ENDCOMP"))
            if (Holds(line, "CP") && !ReadPin(reference, partType)) return;
    }

    // False when the component ended inside the pin.
    bool ReadPin(const std::string& reference, const std::string& partType) {
        std::string position, number;
        if (!ReadLine(position) || Holds(position, "ENDCOMP")) return false;
        if (!ReadLine(number) || Holds(number, "ENDCOMP")) return false;
        const std::string name =
            number.empty() || number.size() > kLongestPinNumber ? reference : reference + "." + number;
        ImportRecord record;
        ReadPosition(position, record.X, record.Y);
        record.Length = record.Width = kProtelPadHalfSize;
        record.Net = GetNetNumber(name);
        record.Layer = LayerTop;
        record.Name = name;
        record.Contents = partType;
        record.Shape = ShapeSurface;
        out_.Write(record);
        return true;
    }

    ReaderStream& in_;
    RecordFile& out_;
};

}  // namespace

int ReadProtel(const AnsiString& input, const AnsiString& output) {
    ReaderStream in;
    RecordFile out;
    if (!StartReader(input, output, Unit::Mil, "PROTEL  file importing...", in, out)) return 0;
    NetCount = ReadProtelNets(in);
    in.Rewind();
    ComponentPass(in, out).Run();
    return FinishReader(in, out);
}

}  // namespace QzRdCad
