// The BOM's parts paired with the work grid's rows: one grid row per work
// part (in main-name mode per part with all its pins), then a warning row
// for every BOM part the work grid lacks.
#include "cadreader/bom/BomConversion.h"

#include "cadreader/bom/BomText.h"

#include <unordered_map>

namespace QzRdCad {

// "【注意!! BOM有零件,但QRN沒有】" in code page 950.
const char kBomPartMissingWarning[] =
    "\xA1\x69\xAA\x60\xB7\x4E\x21\x21\x20\x42\x4F\x4D\xA6\xB3\xB9\x73\xA5\xF3\x2C\xA6\xFD\x51\x52\x4E\xA8\x53\xA6\xB3"
    "\xA1\x6A";

namespace {

// Whether the BOM names pins is judged from its first parts only.
constexpr std::size_t kPartsShowingPins = 21;

bool ListsPins(const std::vector<BomPart>& parts, const std::string& pinSeparators) {
    if (pinSeparators.empty()) return false;
    const std::size_t count = std::min(parts.size(), kPartsShowingPins);
    for (std::size_t i = 0; i < count; ++i)
        if (parts[i].name.find_first_of(pinSeparators) != std::string::npos) return true;
    return false;
}

// Where the first pin separator, in the order typed, that occurs in the name
// after its first character cuts it; npos when none does.
std::size_t PinCut(const std::string& name, const std::string& pinSeparators) {
    for (const char separator : pinSeparators) {
        const std::size_t at = name.find(separator);
        if (at != std::string::npos && at > 0) return at;
    }
    return std::string::npos;
}

// As PinCut, but only the first separator that occurs at all may cut.
std::size_t FirstPinCut(const std::string& name, const std::string& pinSeparators) {
    for (const char separator : pinSeparators) {
        const std::size_t at = name.find(separator);
        if (at == std::string::npos) continue;
        return at > 0 ? at : std::string::npos;
    }
    return std::string::npos;
}

}  // namespace

std::vector<BomGridRow> PairWithWorkGrid(std::vector<BomPart>& parts, const std::vector<WorkRowCells>& workRows,
                                         const BomConversionSettings& settings) {
    const std::string& pins = settings.pinSeparators;
    const bool bomListsPins = ListsPins(parts, pins);
    std::unordered_map<std::string, std::size_t> firstOfName;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!parts[i].dropped) firstOfName.try_emplace(parts[i].name, i);

    std::vector<BomGridRow> rows;
    std::string lastMain;
    bool haveLast = false;
    for (std::size_t index = 0; index < workRows.size(); ++index) {
        const int row = static_cast<int>(index) + 1;
        const WorkRowCells& work = workRows[index];
        std::string whole = work.name;
        std::string main = whole;
        std::string suffix;
        if (!settings.fullName) {
            const std::size_t cut = PinCut(whole, pins);
            if (cut != std::string::npos) {
                main = whole.substr(0, cut);
                suffix = whole.substr(cut);
            }
        }
        whole = UpperName(whole, settings.caseDistinct);
        main = UpperName(main, settings.caseDistinct);
        std::string compared = whole;
        if (!bomListsPins) {
            const std::size_t cut = FirstPinCut(whole, pins);
            if (cut != std::string::npos) compared = whole.substr(0, cut);
        }
        std::string bomContents = kNoBomContents;
        bool found = false;
        if (const auto it = firstOfName.find(compared); it != firstOfName.end()) {
            parts[it->second].matched = true;
            bomContents = parts[it->second].contents;
            found = true;
        }
        if (!found && !settings.deleteOriginal) continue;
        const std::string rowText = std::to_string(row) + kTab;
        if (!settings.fullName && haveLast && main == lastMain) {
            rows.back().recNoKey += rowText;
            rows.back().pinsBak += suffix + kTab;
            continue;
        }
        rows.push_back({work.item, work.name.substr(0, main.size()), bomContents, work.contents, rowText,
                        suffix + kTab});
        lastMain = main;
        haveLast = true;
    }
    for (const auto& part : parts) {
        if (part.dropped || part.matched) continue;
        rows.push_back({kMissingPartItem, part.name, part.contents, kBomPartMissingWarning, "", ""});
    }
    return rows;
}

}  // namespace QzRdCad
