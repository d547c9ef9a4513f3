// The FABMASTER nail list: after the header naming "NAIL" and "PIN/VIA",
// one line per nail on a pin or a via, such as
//   $12  1250  800  1  0.100  (T)  #25  GND  N  PIN  U1.7
// with the nail number after "$", the position, "(T)" for a nail from the
// bottom side, the net number and net name after "#" and, after the PIN
// or VIA word, the pin.
#include "cadreader/DigitChar.h"
#include "cadreader/import/CadReaders.h"
#include "cadreader/import/ConsoleLines.h"
#include "cadreader/import/FabmasterLines.h"
#include "cadreader/import/NetTable.h"
#include "cadreader/import/ReaderStart.h"
#include "cadreader/import/ReaderText.h"
#include "cadreader/import/ReaderTokens.h"
#include "cadreader/import/ReaderUnits.h"
#include "cadreader/import/RecordLine.h"
#include "platform/system/text/Blanks.h"

#include <optional>
#include <string>
#include <string_view>

namespace QzRdCad {

namespace {

constexpr std::size_t kNailLinePiece = 119;
constexpr std::size_t kPointWordLength = 3;   // "PIN" or "VIA"

bool IsNailListHeader(std::string_view line) { return Holds(line, "NAIL") && Holds(line, "PIN/VIA"); }

// Where the PIN word stands, else the VIA word.
std::optional<std::size_t> PointWordAt(std::string_view line) {
    std::size_t at = line.find("PIN");
    if (at == std::string_view::npos) at = line.find("VIA");
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

// A nail of no pin ("." or nothing after the word) is named from its line:
// from the word after the line's first blank on, the line cut before its
// first "." when the pin was ".".
std::string NameFromLine(std::string_view line, bool dotted) {
    std::string text(line);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    std::string_view name = Platform::TrimBlanks(text);
    if (dotted) name = Platform::TrimBlanks(CutAt(name, "."));
    const std::size_t blank = name.find(' ');
    return std::string(blank == std::string_view::npos ? name : Platform::TrimLeadingBlanks(name.substr(blank + 1)));
}

// A net written as a number keeps its number, and the nets named later are
// numbered above it. Only numbers the net table can hold count: a larger one
// (or 0) is a net name like any other.
int NetNumberOf(std::string_view net) {
    if (!net.empty() && IsDigit(net.front())) {
        long long number = 0;
        for (std::size_t i = 0; i < net.size() && IsDigit(net[i]) && number <= MaxNetRec; ++i)
            number = number * 10 + (net[i] - '0');
        if (number >= 1 && number <= MaxNetRec) {
            if (NetCount < number) NetCount = static_cast<int>(number);
            return static_cast<int>(number);
        }
    }
    return GetNetNumber(net);
}

// Lines lacking the "$", the net after "#" or the blank after the net name
// are no nails.
void ReadNail(std::string_view line, RecordFile& out) {
    line = WithoutLineEnd(line);
    const std::optional<std::size_t> word = PointWordAt(line);
    const std::size_t dollar = line.find('$');
    const std::size_t hash = line.find('#');
    if (!word || dollar == std::string_view::npos || hash == std::string_view::npos) return;

    std::string_view afterHash = line.substr(hash + 1);
    const std::string_view net = TakeWord(afterHash);
    const std::string_view netName = TakeWord(afterHash);
    if (afterHash.empty() || !Platform::IsBlank(afterHash.front())) return;

    std::string_view position = dollar < *word ? line.substr(dollar + 1, *word - dollar - 1) : std::string_view();
    TakeWord(position);   // the nail number
    const double x = LeadingNumber(TakeWord(position));
    const double y = LeadingNumber(TakeWord(position));

    std::string_view afterWord = line.substr(*word + kPointWordLength);
    const std::string_view pin = TakeWord(afterWord);
    const std::string name = pin.empty() || pin == "." ? NameFromLine(line, pin == ".") : std::string(pin);

    const double factor = CurrentUnitFactor();
    ImportRecord record;
    record.X = static_cast<float>(x * factor);
    record.Y = static_cast<float>(y * factor);
    record.Length = record.Width = FabmasterPadHalfSize;
    record.Net = NetNumberOf(net);
    record.Layer = Holds(line, "(T)") ? LayerBottom : LayerTop;
    record.Name = CutTo(name, FabmasterTextLength);
    record.Contents = CutTo(netName, FabmasterTextLength);
    record.Shape = ShapeThroughHole;
    out.Write(record);
}

}  // namespace

int ReadFabmasterNails(const AnsiString& input, const AnsiString& output) {
    ReaderStream in;
    RecordFile out;
    if (!StartReader(input, output, Unit::Mil, "FABMASTER   file importing...", in, out)) return 0;
    std::string line;
    bool header = false;
    while (!header && ReadFabmasterLine(in, line, kNailLinePiece)) header = IsNailListHeader(line);
    if (!header) {
        WriteConsoleLine("Data format notmatched!!");
        return 0;
    }
    while (ReadFabmasterLine(in, line, kNailLinePiece)) ReadNail(line, out);
    return FinishReader(in, out);
}

}  // namespace QzRdCad
