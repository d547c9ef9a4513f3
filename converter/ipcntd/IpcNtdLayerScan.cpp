// The layer list of an ".NTD" file: lines naming "LAYER," or "L," with the
// layer number after it, typed by the words they hold.
#include "converter/ipcntd/IpcNtd.h"
#include "converter/ipcntd/IpcNtdText.h"

#include "converter/LayerSlots.h"
#include "converter/TextChars.h"
#include "converter/TextPieces.h"
#include "converter/entry/Console.h"
#include "platform/system/text/Blanks.h"

namespace IpcNtd {

namespace {

// Only the head of the file holds the layer list.
constexpr int kLayerScanLines = kLayerSlotMax + 3;

struct LayerKeyword {
    const char* text;
    std::size_t length;
};
constexpr LayerKeyword kLayerKeywords[] = {{"LAYER,", 6}, {"L,", 2}};

// The words that type a layer, in the order they are tested.
struct LayerWord {
    const char* word;
    std::int32_t type;
};
constexpr LayerWord kLayerWords[] = {
    {"COMP", BoardRecords::LayerTypeSignalTop},
    {"SIGNALTOP", BoardRecords::LayerTypeSignalTop},
    {"SOLD", BoardRecords::LayerTypeSignalBottom},
    {"SIGNALBOT", BoardRecords::LayerTypeSignalBottom},
};

std::string LineForScan(const std::string& piece) {
    std::string line(Platform::TrimLeadingBlanks(piece));
    for (char& c : line)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return line;
}

std::int32_t LayerTypeOf(const std::string& line) {
    for (const LayerWord& w : kLayerWords)
        if (line.find(w.word) != kNoPosition) return w.type;
    return BoardRecords::LayerTypeSignalInner;
}

// Where the layer number of a layer line starts; none for other lines.
std::size_t LayerNumberPosition(const std::string& line) {
    for (const LayerKeyword& k : kLayerKeywords) {
        const std::size_t at = line.find(k.text);
        if (at != kNoPosition) return at + k.length;
    }
    return kNoPosition;
}

}  // namespace

void ScanLayers(TextPieceReader& ntd) {
    std::string piece;
    for (int lines = 0; lines < kLayerScanLines && ntd.Next(piece); ++lines) {
        const std::string line = LineForScan(piece);
        const std::size_t at = LayerNumberPosition(line);
        if (at == kNoPosition) continue;
        // U-CAM files hold other lines with "L," in them.
        if (UcamMode && (at >= line.size() || !IsDigit(line[at]))) continue;
        const std::int32_t layer = IntegerAt(line, at);
        if (layer > kHighestLayerSlot) {
            LogLine("Layer number higher than the limitation !!", kLogNewLine, kLogWarning);
            continue;
        }
        if (layer < 0) continue;
        LayerSlot& slot = LayerSlotTable[layer];
        slot.Used = kSlotDefined;
        slot.LayerType = LayerTypeOf(line);
    }
}

}  // namespace IpcNtd
