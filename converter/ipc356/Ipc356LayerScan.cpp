// The first pass over an IPC-D-356A file: which conductor layers it draws
// on, whether it has a board outline, which nets it names, and whether its
// units are ones the reader can take.
#include "converter/ipc356/Ipc356.h"

#include "converter/LayerSlots.h"
#include "converter/TextPieces.h"
#include "converter/entry/Console.h"
#include "platform/system/text/Blanks.h"

#include <algorithm>

namespace Ipc356 {

namespace {

std::string Upper(const std::string& text) {
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (!Platform::IsBlankOrControl(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// "P  UNITS SI" and "P  UNITS CUST 1" give millimetres; "CUST 0", "CUST 2"
// and no units record give 0.0001 inch, the only unit the reader takes.
bool NamesMetricUnits(const std::string& parameter) {
    const std::vector<std::string> words = Words(Upper(parameter));
    if (words.size() < 3 || words[0] != "P" || words[1] != "UNITS") return false;
    if (words[2] == "SI") return true;
    return words[2] == "CUST" && words.size() >= 4 && IntegerAt(words[3], 0) == 1;
}

void RefuseUnits(const std::string& parameter) {
    std::string shown = parameter;
    while (!shown.empty() && Platform::IsBlankOrControl(shown.back())) shown.pop_back();
    ShowWarning(" Metric units <" + AnsiString(shown) + ">\n\n Only data in 0.0001 inch can be converted !!", "Error");
}

void UseLayer(LayerScan& scan, int layer) {
    LayerSlot& slot = LayerSlotTable[layer];
    slot.Used = 1;
    slot.LayerType = BoardRecords::LayerTypeSignalInner;
    scan.lowestLayer = scan.lowestLayer < 0 ? layer : std::min(scan.lowestLayer, layer);
    scan.highestLayer = std::max(scan.highestLayer, layer);
    ++scan.conductorRecords;
}

// A conductor record's layer: the integer after the first "L" (after the
// name of a named net); false without a net or an "L".
bool ConductorLayer(const Record& record, const NetNames& names, int& layer) {
    const std::string upper = Upper(record.text);
    std::size_t at = kNoPosition;
    if (!record.name.empty()) at = Find(upper, 'L', FindNet(record, names).after);
    else if (upper.find("NET") != kNoPosition) at = upper.find('L');
    if (at == kNoPosition) return false;
    layer = IntegerAt(upper, at + 1);
    return true;
}

// The nets of the records that carry one, so that named nets can be numbered
// above every numbered net.
void NoteNet(const Record& record, LayerScan& scan) {
    if (!record.name.empty()) {
        scan.names.Note(record.name);
        return;
    }
    const NetField net = FindNet(record, scan.names);
    if (net.found) scan.names.NoteNumber(net.number);
}

void FinishScan(LayerScan& scan, bool overLimit) {
    if (overLimit) LogLine("Layer number higher than the limitation !!", kLogNewLine, kLogWarning);
    if (scan.lowestLayer >= 0) {
        LayerSlotTable[scan.lowestLayer].LayerType = BoardRecords::LayerTypeSignalTop;
        LayerSlotTable[scan.highestLayer].LayerType = BoardRecords::LayerTypeSignalBottom;
    }
    if (scan.outlines > 0) {
        if (scan.highestLayer < kHighestLayerSlot) {
            scan.edgeSlot = scan.highestLayer + 1;
            LayerSlotTable[scan.edgeSlot].Used = 1;
            LayerSlotTable[scan.edgeSlot].LayerType = BoardRecords::LayerTypeEdge;
        } else {
            LogLine("No layer left for the board edge above L" + AnsiString(scan.highestLayer) +
                        ": the outline is not converted !!",
                    kLogNewLine, kLogWarning);
        }
    }
    scan.names.Number();
}

}  // namespace

bool ScanLayers(TextPieceReader& input, LayerScan& scan) {
    Record record;
    std::string piece;
    bool overLimit = false;
    while (input.Next(piece)) {
        TakeRecord(piece, record);
        if (record.parameter) {
            if (!NamesMetricUnits(record.text)) continue;
            RefuseUnits(record.text);
            return false;
        }
        if (record.code == kOutlineCode) {
            if (record.text.find(kBoardEdge) != kNoPosition) ++scan.outlines;
            continue;
        }
        if (record.code == kConductorCode) {
            NoteNet(record, scan);
            int layer = -1;
            if (!ConductorLayer(record, scan.names, layer)) continue;
            if (layer > kHighestLayerSlot) overLimit = true;
            else if (layer >= 0) UseLayer(scan, layer);
            continue;
        }
        if (IsTestRecord(record)) NoteNet(record, scan);
    }
    FinishScan(scan, overLimit);
    return true;
}

}  // namespace Ipc356
