#include "cadreader/import/PadsParts.h"

#include "cadreader/import/ReaderTokens.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace QzRdCad {

namespace {

constexpr std::size_t kLinePiece = 119;
constexpr std::size_t kRestLimit = 129;
constexpr std::size_t kNameLength = 18;
// Reference, part type, X, Y, orientation, glue, mirror.
constexpr int kPartWords = 7;
constexpr int kMirrorWord = 6;

// Up to the line that names the columns of the part lines: a "REFNM" line
// with "PTYPENM" after a "*PART*" line with "ITEMS". False when there is none.
bool FindPartSection(ReaderStream& in) {
    std::string piece;
    while (true) {
        bool partHeader = false;
        while (!partHeader && in.ReadPiece(piece, kLinePiece)) {
            TrimReaderLine(piece);
            partHeader = Holds(piece, "*PART*") && Holds(piece, "ITEMS");
        }
        if (!partHeader) return false;
        bool columns = false;
        while (!columns && in.ReadPiece(piece, kLinePiece)) columns = Holds(piece, "REFNM");
        if (!columns) return false;
        if (Holds(piece, "PTYPENM")) return true;
    }
}

// The pins of each part, found by the text before the first "." of their
// names.
class PinsByPart {
public:
    explicit PinsByPart(std::vector<PadsPinRecord>& pins) : pins_(pins) {
        for (std::size_t i = 0; i < pins.size(); ++i) {
            const std::string_view name = PadsText(pins[i].Name);
            const std::size_t point = name.find('.');
            if (point != std::string_view::npos) byPart_[std::string(name.substr(0, point))].push_back(i);
        }
    }

    template <class Apply>
    void ForEachPin(const std::string& part, Apply apply) {
        if (part.find('.') == std::string::npos) {
            const auto found = byPart_.find(part);
            if (found == byPart_.end()) return;
            for (const std::size_t i : found->second) apply(pins_[i]);
            return;
        }
        // A reference with a point of its own is rare: its pins are looked for.
        const std::string prefix = part + ".";
        for (PadsPinRecord& pin : pins_)
            if (PadsText(pin.Name).starts_with(prefix)) apply(pin);
    }

private:
    std::vector<PadsPinRecord>& pins_;
    std::unordered_map<std::string, std::vector<std::size_t>> byPart_;
};

void ReadPartLines(ReaderStream& in, std::vector<PadsPinRecord>& pins) {
    PinsByPart parts(pins);
    std::array<std::string, kPartWords> words;
    std::string rest;
    while (true) {
        for (std::string& word : words) in.ReadWord(word);
        if (words[0].empty()) return;   // the end of the file
        in.ReadRest(rest, kRestLimit);
        if (words[0].front() == '*') return;   // the next section
        if (words[1].empty() || !BeginsAsName(words[0].front())) continue;
        const std::string part = words[0].substr(0, kNameLength);
        const std::string type = words[1].substr(0, kNameLength);
        const int layer = words[kMirrorWord].starts_with('M') ? LayerBottom : LayerTop;
        parts.ForEachPin(part, [&](PadsPinRecord& pin) {
            SetPadsText(pin.Contents, type);
            pin.Layer = layer;
        });
    }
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
