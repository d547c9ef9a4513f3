// BOM entries into single parts: capacitor codes become values, and a part
// named twice keeps its first contents; names given different contents are
// reported for the user's question.
#include "cadreader/bom/BomConversion.h"

#include "cadreader/DigitChar.h"
#include "cadreader/bom/BomText.h"
#include "platform/system/text/AnsiString.h"

#include <string_view>
#include <unordered_map>

namespace QzRdCad {

namespace {

struct CapacitorCode {
    std::string_view code;
    std::string_view value;
};
constexpr CapacitorCode kCapacitorCodes[] = {{"104", "0.1U"}, {"103", "10N"}, {"102", "1N"}, {"101", "100P"}};

std::string CapacitorValues(const std::string& contents) {
    const std::string trimmed = AnsiString(contents).Trim().str();
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = trimmed.find('/', start);
        std::string_view piece = std::string_view(trimmed).substr(start, slash == std::string::npos ? std::string::npos
                                                                                                     : slash - start);
        for (const auto& code : kCapacitorCodes)
            if (piece == code.code) piece = code.value;
        out += piece;
        if (slash == std::string::npos) break;
        out += '/';
        start = slash + 1;
    }
    return out;
}

void RewriteCapacitorCodes(std::vector<BomPart>& parts) {
    for (auto& part : parts) {
        const std::string name = AnsiString(part.name).UpperCase().str();
        if (name.empty() || (name.size() >= 2 && !IsDigit(name[1]))) continue;
        if (name.front() == 'C') part.contents = CapacitorValues(part.contents);
    }
}

// The report keeps the first names in full and only marks that more exist.
constexpr int kNamesReported = 10;
constexpr int kNamesMarked = 12;
constexpr int kContentsPerName = 3;

struct ConflictReport {
    std::string text;
    int names = 0;

    // One more conflict of a name; `count` is the name's conflicts so far.
    void Add(const BomPart& first, const BomPart& repeat, int count) {
        if (count == 1) ++names;
        if (names > kNamesReported) {
            if (count == 1 && names <= kNamesMarked) text += "\n...";
            return;
        }
        if (count == 1) text += "\n" + first.name + kTab + first.contents + kTab + repeat.contents;
        else if (count <= kContentsPerName) text += kTab + repeat.contents;
        else if (count == kContentsPerName + 1) text += std::string(1, kTab) + "...";
    }
};

}  // namespace

std::vector<BomPart> SplitBomParts(const std::vector<BomEntry>& entries) {
    std::vector<BomPart> parts;
    for (const auto& entry : entries) {
        const std::string list = entry.parts + kTab;
        std::size_t start = 0;
        for (std::size_t tab = list.find(kTab); tab != std::string::npos; tab = list.find(kTab, start)) {
            parts.push_back({list.substr(start, tab - start), entry.contents});
            start = tab + 1;
        }
    }
    RewriteCapacitorCodes(parts);
    return parts;
}

// The first part of every name wins; the index finds it without comparing
// every pair, in the order a pairwise walk reports the conflicts.
std::string DropRepeatedParts(std::vector<BomPart>& parts) {
    std::unordered_map<std::string, std::size_t> firstOfName;
    ConflictReport report;
    std::vector<std::vector<std::size_t>> repeatsOf(parts.size());
    for (std::size_t j = 0; j < parts.size(); ++j) {
        const auto [found, inserted] = firstOfName.try_emplace(parts[j].name, j);
        if (inserted) continue;
        parts[j].dropped = true;
        repeatsOf[found->second].push_back(j);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        int count = 0;
        for (const std::size_t j : repeatsOf[i])
            if (parts[j].contents != parts[i].contents) report.Add(parts[i], parts[j], ++count);
    }
    return report.text;
}

BomParts ConvertBomText(const std::vector<std::string>& lines, const BomConversionSettings& settings) {
    BomParts result;
    result.parts = SplitBomParts(ReadBomEntries(lines, settings));
    result.conflictReport = DropRepeatedParts(result.parts);
    return result;
}

bool MustSortWorkGrid(const BomConversionSettings& settings, bool alreadySorted) {
    return !settings.fullName && !alreadySorted;
}

}  // namespace QzRdCad
