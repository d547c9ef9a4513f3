// ATG reports: "Board S/N." lines name the board by the number after
// "Auto #"; "SH (" and "OP (" lines give the two points of a fault as
// (x,y,side) triples. A fault line missing a part is passed over.
#include "station/common/DigitChar.h"
#include "station/repair/ErrorReports.h"

#include <limits>

namespace ErrorReports {
namespace {

constexpr std::size_t kLongestLine = 120;
constexpr std::string_view kBoardTag = "Board S/N.";
constexpr std::string_view kAutoTag = "Auto #";
// The number starts one character after "Auto #".
constexpr std::size_t kAutoNumberOffset = kAutoTag.size() + 1;
constexpr std::size_t kFaultTextStart = 4;   // after "SH (" or "OP ("

std::optional<std::string> BoardNumber(const std::string& line) {
    const std::size_t autoAt = line.find(kAutoTag);
    if (autoAt == std::string::npos) return std::nullopt;
    const std::size_t start = std::min(line.size(), autoAt + kAutoNumberOffset);
    std::size_t end = start;
    while (end < line.size() && IsDigit(line[end])) ++end;
    std::size_t first = start;
    while (first < end && line[first] == '0') ++first;
    return first == end ? std::string("0") : line.substr(first, end - first);
}

// Drops text up to and including the next `separator`; false when there is none.
bool SkipPast(std::string& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) return false;
    text.erase(0, at + 1);
    return true;
}

std::optional<char> SideOf(const std::string& text) {
    if (text.empty()) return std::nullopt;
    if (text[0] == 'T') return '+';
    if (text[0] == 'B') return '/';
    return std::nullopt;
}

std::optional<std::string> FaultLine(const std::string& line) {
    std::string text = line.size() > kFaultTextStart ? line.substr(kFaultTextStart) : std::string();
    const std::optional<int> x1 = TakeLeadingNumber(text);
    if (!x1 || !SkipPast(text, ',')) return std::nullopt;
    const std::optional<int> y1 = TakeLeadingNumber(text);
    if (!y1 || !SkipPast(text, ',')) return std::nullopt;
    const std::optional<char> side1 = SideOf(text);
    if (!side1 || !SkipPast(text, '(')) return std::nullopt;
    const std::optional<int> x2 = TakeLeadingNumber(text);
    if (!x2 || !SkipPast(text, ',')) return std::nullopt;
    const std::optional<int> y2 = TakeLeadingNumber(text);
    if (!y2 || !SkipPast(text, ',')) return std::nullopt;
    const std::optional<char> side2 = SideOf(text);
    if (!side2) return std::nullopt;
    return std::to_string(*x1) + *side1 + std::to_string(*y1) + "*" + std::to_string(*x2) + *side2 +
           std::to_string(*y2);
}

}  // namespace

std::optional<int> TakeLeadingNumber(std::string& text) {
    std::size_t end = 0;
    long long value = 0;
    bool fits = true;
    for (; end < text.size() && IsDigit(text[end]); ++end) {
        value = value * 10 + (text[end] - '0');
        if (value > std::numeric_limits<int>::max()) {
            fits = false;
            value = 0;   // only whether it fits is kept from here on
        }
    }
    text.erase(0, end);
    if (!fits) return std::nullopt;
    return static_cast<int>(value);
}

Lines AtgLines(const Lines& report) {
    Lines out;
    for (const std::string& line : report) {
        if (line.size() > kLongestLine) continue;
        if (line.find(kBoardTag) != std::string::npos) {
            if (const std::optional<std::string> board = BoardNumber(line)) out.push_back("###" + *board);
            continue;
        }
        if (line.find("SH (") == std::string::npos && line.find("OP (") == std::string::npos) continue;
        if (const std::optional<std::string> fault = FaultLine(line)) out.push_back(*fault);
    }
    return out;
}

}  // namespace ErrorReports
