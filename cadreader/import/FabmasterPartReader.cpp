// The FABMASTER part list, read when the file has no nail list: after the
// header naming "PART" and "DEVICE", one line per part, such as
//   U1  1250  800  90  (T)  | 74HC00,SOIC14
// with the part, its position, "(T)" for a part on the bottom side and,
// after the first "|", the device. The list has no nets.
#include "cadreader/import/CadReaders.h"
#include "cadreader/import/FabmasterLines.h"
#include "cadreader/import/ReaderStart.h"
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

constexpr std::size_t kPartLinePiece = 259;

bool IsPartListHeader(std::string_view line) { return Holds(line, "PART") && Holds(line, "DEVICE"); }

// The text after the first "|" up to a "'" or ",", its blanks and tabs
// written as "_"; empty without a "|" or with one only at the very end.
std::string DeviceOf(std::string_view text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos || bar + 1 == text.size()) return {};
    std::string device(Platform::TrimLeadingBlanks(text.substr(bar + 1)));
    device.resize(std::min(device.find_first_of("',"), device.size()));
    for (char& c : device)
        if (Platform::IsBlank(c)) c = '_';
    return device;
}

// Lines without a position after the part are no parts.
void ReadPart(const std::string& piece, RecordFile& out) {
    const std::string line = AnsiString(piece).Trim().UpperCase().str();
    std::string_view rest = line;
    const std::string_view part = TakeWord(rest);
    const std::string_view x = TakeWord(rest);
    if (part.empty() || x.empty()) return;
    const std::string_view fromY = Platform::TrimLeadingBlanks(rest);
    std::string_view afterY = fromY;
    const std::string_view y = TakeWord(afterY);
    const std::string device = DeviceOf(fromY);

    const double factor = CurrentUnitFactor();
    ImportRecord record;
    record.X = static_cast<float>(LeadingNumber(x) * factor);
    record.Y = static_cast<float>(LeadingNumber(y) * factor);
    record.Length = record.Width = FabmasterPadHalfSize;
    record.Net = 0;
    record.Layer = Holds(fromY, "(T)") ? LayerBottom : LayerTop;
    record.Name = CutTo(part, FabmasterTextLength);
    record.Contents = CutTo(device, FabmasterTextLength);
    record.Shape = ShapeThroughHole;
    out.Write(record);
}

}  // namespace

int ReadFabmasterParts(const AnsiString& input, const AnsiString& output) {
    ReaderStream in;
    RecordFile out;
    if (!StartReader(input, output, Unit::Mil, {}, in, out)) return 0;
    std::string line;
    bool header = false;
    while (!header && ReadFabmasterLine(in, line, kPartLinePiece)) header = IsPartListHeader(line);
    if (!header) return 0;
    // The unit is the header's: UNIT lines in the list are parts.
    while (in.ReadPiece(line, kPartLinePiece)) ReadPart(line, out);
    return FinishReader(in, out);
}

}  // namespace QzRdCad
