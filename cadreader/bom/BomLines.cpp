// BOM text lines into entries: control characters count as spaces, lists
// are closed up around their separators, ranges expand, a list ending in a
// separator continues on a one-field line, and a missing field comes from
// the line before.
#include "cadreader/bom/BomConversion.h"

#include "cadreader/DigitChar.h"
#include "cadreader/bom/BomText.h"
#include "platform/system/text/AnsiString.h"

#include <optional>

namespace QzRdCad {

namespace {

constexpr char kMarker = '\xFF';
constexpr char kDefaultListSeparator = ',';
constexpr std::string_view kRuleMarks[] = {"=====", "-----"};

bool IsListSeparator(char c, const std::string& separators) { return separators.find(c) != std::string::npos; }

std::string TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool IsCloseUpSeparator(char c, const std::string& separators) { return c != ' ' && IsListSeparator(c, separators); }

// Spaces around a list separator go, except one before a number, so that a
// contents field right after a list keeps apart from it. A line without a
// separator stays as it is. One pass: each piece between two separators is
// trimmed once, so a long line costs no more than its length.
std::string CloseUpLists(const std::string& line, const std::string& separators) {
    std::size_t separator = 0;
    while (separator < line.size() && !IsCloseUpSeparator(line[separator], separators)) ++separator;
    if (separator == line.size()) return line;
    std::string out = TrimSpaces(std::string_view(line).substr(0, separator));
    while (separator < line.size()) {
        out += line[separator];
        std::size_t next = separator + 1;
        while (next < line.size() && !IsCloseUpSeparator(line[next], separators)) ++next;
        const std::string piece = TrimSpaces(std::string_view(line).substr(separator + 1, next - separator - 1));
        if (!piece.empty() && IsDigit(piece.front())) out += ' ';
        out += piece;
        separator = next;
    }
    return out;
}

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i >= line.size()) break;
        const std::size_t end = line.find(' ', i);
        const std::size_t stop = end == std::string::npos ? line.size() : end;
        fields.push_back(line.substr(i, stop - i));
        i = stop;
    }
    return fields;
}

std::string Field(const std::vector<std::string>& fields, int number) {
    if (number < 1 || static_cast<std::size_t>(number) > fields.size()) return {};
    return fields[static_cast<std::size_t>(number) - 1];
}

bool IsRule(const std::string& field) {
    for (const auto mark : kRuleMarks)
        if (field.starts_with(mark)) return true;
    return false;
}

// The number whose digits start at `from`; nothing when it overflows.
std::optional<long long> LeadingNumber(const std::string& text, std::size_t from) {
    long long value = 0;
    for (std::size_t i = from; i < text.size() && IsDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        if (__builtin_mul_overflow(value, 10LL, &value) || __builtin_add_overflow(value, digit, &value)) return {};
    }
    return value;
}

// 'R1-R4' or 'R1~R4' as R1 to R4 (or down, as 'R4-R1'); anything else, and a
// range of more names than a BOM can mean, stays as it is.
std::string ExpandRange(const std::string& item, char joiner) {
    std::size_t k = item.find('~');
    if (k == std::string::npos) k = item.find('-');
    constexpr std::size_t kShortestLeft = 2;
    if (k == std::string::npos || k < kShortestLeft) return item;
    const std::string left = item.substr(0, k);
    const std::string right = item.substr(k + 1);
    std::size_t prefix = 0;
    while (prefix < left.size() && prefix < right.size() && left[prefix] == right[prefix] && !IsDigit(left[prefix]))
        ++prefix;
    if (prefix >= left.size() || prefix >= right.size() || !IsDigit(left[prefix]) || !IsDigit(right[prefix]))
        return item;
    const auto first = LeadingNumber(left, prefix);
    const auto last = LeadingNumber(right, prefix);
    if (!first || !last) return item;
    const long long span = *first <= *last ? *last - *first : *first - *last;
    if (span >= kMaxRangeNames) return item;
    const std::string name = left.substr(0, prefix);
    const long long step = *first <= *last ? 1 : -1;
    std::string names;
    for (long long n = *first;; n += step) {
        if (!names.empty()) names += joiner;
        names += name + std::to_string(n);
        if (n == *last) break;
    }
    return names;
}

// Every item of the list on its own, so that 'R1,R3-R5' keeps R1 apart.
std::string ExpandRanges(const std::string& list, const std::string& separators) {
    const char joiner = separators.empty() ? kDefaultListSeparator : separators.front();
    std::string out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= list.size(); ++i) {
        if (i < list.size() && !IsListSeparator(list[i], separators)) continue;
        out += ExpandRange(list.substr(start, i - start), joiner);
        if (i < list.size()) out += list[i];
        start = i + 1;
    }
    return out;
}

std::string SeparatorsToTabs(std::string list, const std::string& separators) {
    for (char& c : list)
        if (IsListSeparator(c, separators)) c = kTab;
    return list;
}

// '4K7' is 4.7K and '10K5' 10.5K; '10K' and 'K47' stay.
std::string KInsideNumber(const std::string& contents) {
    const std::size_t k = contents.find('K');
    if (k == std::string::npos || k == 0 || k + 1 >= contents.size()) return contents;
    for (std::size_t i = 0; i < contents.size(); ++i)
        if (i != k && !IsDigit(contents[i])) return contents;
    return contents.substr(0, k) + "." + contents.substr(k + 1) + "K";
}

std::string PreparedLine(const std::string& text, const std::string& separators) {
    constexpr unsigned char kLastControl = 31;
    std::string line = text + "  ";
    for (char& c : line) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 1 && code <= kLastControl) c = kMarker;
    }
    line = CloseUpLists(line, separators) + " ";
    for (char& c : line)
        if (c == kMarker) c = ' ';
    return line;
}

}  // namespace

std::string SeparatorCharacters(const std::string& typed) {
    std::string trimmed = AnsiString(typed).Trim().str();
    if (trimmed.size() > kMaxSeparators) trimmed.resize(kMaxSeparators);
    return trimmed;
}

std::vector<BomEntry> ReadBomEntries(const std::vector<std::string>& lines, const BomConversionSettings& settings) {
    const std::string& separators = settings.listSeparators;
    const int p = settings.partsField;
    const int c = settings.contentsField;
    const int m = std::max(p, c);
    std::vector<BomEntry> entries;
    std::string previousParts;
    std::string previousContents;
    bool continuing = false;
    for (const auto& text : lines) {
        const auto fields = SplitFields(PreparedLine(text, separators));
        const int n = static_cast<int>(fields.size());
        std::string parts = Field(fields, p);
        std::string contents = Field(fields, c);
        if (IsRule(parts) || IsRule(contents)) continue;
        parts = ExpandRanges(parts, separators);
        if (continuing && n == 1) {
            const std::string more = UpperName(SeparatorsToTabs(fields.front(), separators), settings.caseDistinct);
            if (!entries.empty()) entries.back().parts += more;
            continuing = !more.empty() && more.back() == kTab;
            continue;
        }
        if (n == 1 && m == 2) {
            if (p == 2) parts = previousParts;
            else contents = previousContents;
        } else if (n < m) {
            continue;
        }
        parts = SeparatorsToTabs(std::move(parts), separators);
        contents = KInsideNumber(contents);
        previousParts = parts;
        previousContents = contents;
        parts = UpperName(parts, settings.caseDistinct);
        continuing = !parts.empty() && parts.back() == kTab;
        entries.push_back({std::move(parts), std::move(contents)});
    }
    return entries;
}

}  // namespace QzRdCad
