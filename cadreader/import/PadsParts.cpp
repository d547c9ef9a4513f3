#include "cadreader/import/PadsParts.h"

#include "cadreader/import/ReaderTokens.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace QzRdCad {

namespace {

constexpr std::size_t kPartSectionPiece = 119;
constexpr std::size_t kPartLineRestLimit = 129;
// Reference, part type, X, Y, orientation, glue, mirror.
constexpr int kPartWords = 7;
constexpr int kMirrorWord = 6;

// Up to the line that names the columns of the part lines: a "REFNM" line
// with "PTYPENM" after a "*PART*" line with "ITEMS". False when there is none.
bool FindPartSection(ReaderStream& in) {
    std::string piece;
    while (true) {
        bool partHeader = false;
        while (!partHeader && in.ReadPiece(piece, kPartSectionPiece)) {
            TrimReaderLine(piece);
            partHeader = Holds(piece, "*PART*") && Holds(piece, "ITEMS");
        }
        if (!partHeader) return false;
        bool columns = false;
        while (!columns && in.ReadPiece(piece, kPartSectionPiece)) columns = Holds(piece, "REFNM");
        if (!columns) return false;
        if (Holds(piece, "PTYPENM")) return true;
    }
}

// What a part line gives its pins: the part type and the side. Of the lines
// that name one part the last counts, as each line overwrote the one before.
struct PartLine {
    std::string type;
    int layer = LayerTop;
    std::size_t order = 0;   // of the line in the part section
};

// A pin belongs to every part whose name and a "." begin its name, and
// takes what the last of their lines gives.
void ApplyPartLines(const std::unordered_map<std::string, PartLine>& lines, std::vector<PadsPinRecord>& pins) {
    for (PadsPinRecord& pin : pins) {
        const std::string_view name = PadsText(pin.Name);
        const PartLine* last = nullptr;
        for (std::size_t point = name.find('.'); point != std::string_view::npos; point = name.find('.', point + 1)) {
            const auto line = lines.find(std::string(name.substr(0, point)));
            if (line != lines.end() && (!last || line->second.order > last->order)) last = &line->second;
        }
        if (!last) continue;
        SetPadsText(pin.Contents, last->type);
        pin.Layer = last->layer;
    }
}

void ReadPartLines(ReaderStream& in, std::vector<PadsPinRecord>& pins) {
    std::unordered_map<std::string, PartLine> lines;
    std::array<std::string, kPartWords> words;
    std::string rest;
    for (std::size_t order = 0;; ++order) {
        for (std::string& word : words) in.ReadWord(word);
        if (words[0].empty()) break;   // the end of the file
        in.ReadRest(rest, kPartLineRestLimit);
        if (words[0].front() == '*') break;   // the next section
        if (words[1].empty() || !BeginsAsName(words[0].front())) continue;
        PartLine& line = lines[words[0].substr(0, PadsNameLength)];
        line.type = words[1].substr(0, PadsNameLength);
        line.layer = words[kMirrorWord].starts_with('M') ? LayerBottom : LayerTop;
        line.order = order;
    }
    ApplyPartLines(lines, pins);
}

}  // namespace

void ReadPadsParts(std::vector<PadsPinRecord>& pins, ReaderStream& input, RecordFile& out) {
    input.Rewind();
    if (!FindPartSection(input)) return;
    ReadPartLines(input, pins);
    RemoveTwinPins(pins);
    WritePadsPins(out, pins, PadsPartNameWidth);
}

}  // namespace QzRdCad
