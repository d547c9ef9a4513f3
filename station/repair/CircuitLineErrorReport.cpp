// Circuit Line reports: "PCB" lines name the board, other lines hold two
// points X.. Y.. X.. Y..; "@" at the start marks the first point as bottom
// side, an "@" after the first point marks the second.
#include "station/repair/ErrorReports.h"

#include "platform/system/text/SysText.h"
#include "station/common/DigitChar.h"

#include <array>
#include <charconv>

namespace ErrorReports {
namespace {

constexpr std::array<std::string_view, 5> kIgnoredWords = {"OP", "SH", "LI", "TOO", "NET"};
constexpr int kSignificantDigits = 8;
constexpr int kFractionDigits = 1;

bool Ignored(const std::string& line) {
    if (line.empty() || line[0] == '*') return true;
    for (std::string_view word : kIgnoredWords)
        if (line.find(word) != std::string::npos) return true;
    return false;
}

// The number right after the first `letter` at or after `from`, in the
// report's fixed form; `from` moves past the letter. Nothing when the letter
// or its digits are missing.
std::optional<std::string> NumberAfter(const std::string& line, char letter, std::size_t& from) {
    const std::size_t at = line.find(letter, from);
    if (at == std::string::npos) return std::nullopt;
    from = at + 1;
    std::size_t end = from;
    if (end < line.size() && (line[end] == '-' || line[end] == '+')) ++end;
    std::size_t digits = 0;
    for (; end < line.size() && IsDigit(line[end]); ++end) ++digits;
    if (end < line.size() && line[end] == '.')
        for (++end; end < line.size() && IsDigit(line[end]); ++end) ++digits;
    if (digits == 0) return std::nullopt;
    // from_chars takes no "+" and reads the point whatever the locale.
    const std::size_t start = line[from] == '+' ? from + 1 : from;
    double value = 0;
    std::from_chars(line.data() + start, line.data() + end, value);
    return FloatToStrF(value, ffFixed, kSignificantDigits, kFractionDigits).str();
}

std::optional<std::string> PointPair(const std::string& line) {
    std::size_t from = 0;
    const std::optional<std::string> x1 = NumberAfter(line, 'X', from);
    if (!x1) return std::nullopt;
    const std::optional<std::string> y1 = NumberAfter(line, 'Y', from);
    if (!y1) return std::nullopt;
    const bool secondBottom = line.find('@', from) != std::string::npos;
    const std::optional<std::string> x2 = NumberAfter(line, 'X', from);
    if (!x2) return std::nullopt;
    const std::optional<std::string> y2 = NumberAfter(line, 'Y', from);
    if (!y2) return std::nullopt;
    const char side1 = line[0] == '@' ? '/' : '+';
    const char side2 = secondBottom ? '/' : '+';
    return *x1 + side1 + *y1 + "*" + *x2 + side2 + *y2;
}

}  // namespace

Lines CircuitLineLines(const Lines& report) {
    Lines out;
    for (const std::string& line : report) {
        if (Ignored(line)) continue;
        if (line.find("PCB") != std::string::npos) {
            out.push_back("###" + line);
            continue;
        }
        if (const std::optional<std::string> pair = PointPair(line)) out.push_back(*pair);
    }
    return out;
}

}  // namespace ErrorReports
