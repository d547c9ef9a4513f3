// The LM-OBJ tables, the two text functions the parsers share, and the
// parsers of layer, pad and line records.
#include "converter/LmObjRecords.h"

#include "converter/LeadingInteger.h"
#include "converter/TextChars.h"
#include "converter/entry/Console.h"
#include "converter/job/Converters.h"

#include "platform/system/text/AnsiString.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/Blanks.h"
#include "records/FieldCopy.h"

#include <array>

std::vector<OBJ_LAYER_DATA> LayerDefTable;
std::vector<OBJ_DCODE_INDEX> DcodeIndexTable;
std::vector<QZL_DCODE_DATA> DcodePrimitiveList;
std::vector<std::vector<QZL_TMPOBJ_DATA>> LayerItemLists;
int LoggedLayerNameCount = 0;

namespace {

// 1/254 as a 32-bit float: 0.1 micrometre in mils.
constexpr float kMilsPerFileUnit = 0.003937008f;

constexpr OBJ_LAYER_DATA kEmptyLayer{{}, -1, 0, 0, -1, -1, -1};
constexpr OBJ_DCODE_INDEX kEmptyDcode{-1, 0, -1};

// Pads need the D-code, the point, the layer and the net; lines one point more.
constexpr int kPadValues = 5;
constexpr int kLineValues = 7;
constexpr int kItemValuesMax = 8;

// The layer names of the log: a new log line after every tenth.
constexpr int kLayerNamesPerLine = 10;
constexpr int kLayerNameColour = kLogSpeed;   // aqua

// Characters a Windows file name cannot hold, besides separators and controls.
constexpr std::string_view kRefusedNameCharacters = "<>\"|?*";

bool IsLineEnd(char c) { return c == '\0' || c == '\r' || c == '\n'; }

bool SomethingLeft(std::string_view text) { return !text.empty() && text.front() != '\0'; }

// The character at `i`, NUL beyond the end, as a C text reads it.
char At(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// Only a plain folder name may become a layer folder in the job folder.
bool IsUsableLayerName(std::string_view name) {
    if (name.empty()) return true;   // never made into a folder
    return name.size() <= kLmObjLayerNameMax && Platform::IsPlainComponent(AnsiString(name)) &&
           name.find_first_of(kRefusedNameCharacters) == std::string_view::npos;
}

void LogLayerName(std::string_view name) {
    const AnsiString text(name);
    if (LoggedLayerNameCount == 0) LogLine("< Checking Lyaer >... ", kLogNewLine, kLogOrdinary);
    if (LoggedLayerNameCount % kLayerNamesPerLine == 0) {
        if (LoggedLayerNameCount > 0) LogLine(",", kLogAppend, kLayerNameColour);
        LogLine(text, kLogNewLine, kLayerNameColour);
    } else {
        LogLine(", " + text, kLogAppend, kLayerNameColour);
    }
    ++LoggedLayerNameCount;
}

}  // namespace

void AllocateLmObjTables() {
    LayerDefTable.assign(kLmObjLayerMax, kEmptyLayer);
    DcodeIndexTable.assign(kLmObjDcodeMax, kEmptyDcode);
    DcodePrimitiveList.clear();
    LayerItemLists.assign(kLmObjLayerMax, {});
}

void ReleaseLmObjTables() {
    // Swapping with empty vectors gives the memory back, not only the contents.
    std::vector<OBJ_LAYER_DATA>().swap(LayerDefTable);
    std::vector<OBJ_DCODE_INDEX>().swap(DcodeIndexTable);
    std::vector<QZL_DCODE_DATA>().swap(DcodePrimitiveList);
    std::vector<std::vector<QZL_TMPOBJ_DATA>>().swap(LayerItemLists);
}

void ResetLmObjState() {
    ReleaseLmObjTables();
    LoggedLayerNameCount = 0;
}

float LmObjMils(float fileUnits) { return fileUnits * kMilsPerFileUnit; }

bool SkipBlanks(std::string_view& text) {
    if (text.empty() || IsLineEnd(text.front())) return false;
    text = Platform::TrimLeadingBlanks(text);
    return SomethingLeft(text);
}

bool DropFirstField(std::string_view& text) {
    if (text.empty() || IsLineEnd(text.front())) return false;
    while (!text.empty() && !Platform::IsBlank(text.front()) && !IsLineEnd(text.front())) text.remove_prefix(1);
    text = Platform::TrimLeadingBlanks(text);
    return SomethingLeft(text);
}

int ParseLayerRecord(std::string_view record) {
    record = record.substr(0, kLmObjRecordMax);
    if (LayerDefTable.empty() || At(record, 0) != '7' || At(record, 1) != ' ') return -1;
    std::string_view text = record;
    if (!DropFirstField(text)) return -1;
    // The number ends at a blank; a record that ends with it is not one of ours.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return -1;
    const int layer = LeadingInteger(text.substr(0, blank));
    if (layer < 0 || layer >= kLmObjLayerMax) return -1;
    if (!DropFirstField(text)) return -1;

    const std::size_t open = text.find('"');
    if (open == std::string_view::npos) return -1;
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string_view::npos) return -1;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    if (!IsUsableLayerName(name)) {
        LogLine(" <<< [LM_OBJ] Layer name refused >>> " + AnsiString(record), kLogNewLine, kLogWarning);
        return -1;
    }

    OBJ_LAYER_DATA entry = kEmptyLayer;
    CopyTextField(entry.Name, name);
    entry.LayerNumber = layer;
    entry.FirstKey = LeadingInteger(name);
    std::size_t digits = 0;
    while (digits < name.size() && IsDigit(name[digits])) ++digits;
    const std::string_view suffix = name.substr(digits);
    std::size_t next = 0;
    while (next < suffix.size() && !IsDigit(suffix[next])) ++next;
    entry.SecondKey = next < suffix.size() ? LeadingInteger(suffix.substr(next)) : -1;

    const bool copper = At(suffix, 0) == 'C';
    entry.LayerType = kLmObjInnerSignal;
    if (copper && At(suffix, 2) == 'T') entry.LayerType = kLmObjTopSignal;
    if (copper && At(suffix, 2) == 'B') entry.LayerType = kLmObjBottomSignal;
    const char polarity = At(suffix, 1);
    entry.Polarity = polarity == 'N' || polarity == 'E' ? -1 : 1;
    entry.CopperFlag = copper ? 1 : -1;
    LayerDefTable[static_cast<std::size_t>(layer)] = entry;
    return layer;
}

void ParsePadLineRecord(std::string_view record) {
    std::string line(record.substr(0, kLmObjRecordMax));
    for (char& c : line)
        if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) >= 0x80) c = ' ';
    if (LayerItemLists.empty() || LayerDefTable.empty()) return;
    if (line.size() < 4 || (line[0] != '2' && line[0] != '3') || line[1] != ' ') return;
    const std::int32_t kind = line[0] == '2' ? kLmObjPad : kLmObjLine;

    // Each value starts at a blank, so a trailing blank reads one more, 0.
    std::array<std::int32_t, kItemValuesMax> v{};
    int count = 0;
    std::string_view rest = std::string_view(line).substr(2);
    while (count < kItemValuesMax) {
        v[static_cast<std::size_t>(count++)] = LeadingInteger(rest);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        const std::size_t blank = rest.find(' ');
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank);
    }
    if (count < (kind == kLmObjPad ? kPadValues : kLineValues)) return;

    QZL_TMPOBJ_DATA item{kind, v[0], v[1], v[2], 0, 0, 0};
    std::int32_t layer = 0;
    if (kind == kLmObjPad) {
        layer = v[3];
        item.Net = v[4];
    } else {
        item.X2 = v[3];
        item.Y2 = v[4];
        layer = v[5];
        item.Net = v[6];
    }
    if (layer < 0 || layer >= kLmObjLayerMax) return;
    std::vector<QZL_TMPOBJ_DATA>& items = LayerItemLists[static_cast<std::size_t>(layer)];
    if (items.empty()) {
        const std::string_view name = Platform::TrimBlanksAndControls(FieldText(LayerDefTable[static_cast<std::size_t>(layer)].Name));
        if (!name.empty()) LogLayerName(name);
    }
    items.push_back(item);
}
