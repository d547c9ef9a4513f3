// OS reports: a board line is "name: words"; its words come in groups of
// five, the fourth and fifth being the two points of a fault. In the
// coordinate form a point reads (TX..,Y..) or (BX..,Y..).
#include "station/repair/ErrorReports.h"

#include "platform/system/text/Blanks.h"

namespace ErrorReports {
namespace {

// The ":" after a board name stands at the tenth character or later.
constexpr std::size_t kFirstNameColon = 9;
// Counts every line of the report, also those without a board name.
constexpr std::size_t kFormProbeLines = 12;
constexpr int kGroupWords = 5;

// Only the first colon is tested: one before index 9 rejects the line, even when another follows
// later.
std::optional<std::size_t> NameColon(const std::string& line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon < kFirstNameColon) return std::nullopt;
    return colon;
}

// One probed line with an X after its colon and a Y after that X settles the form for the whole
// report; starting at the colon keeps letters of the board name out.
bool CoordinateForm(const Lines& report) {
    const std::size_t probe = std::min(report.size(), kFormProbeLines);
    for (std::size_t i = 0; i < probe; ++i) {
        const std::string& line = report[i];
        const std::optional<std::size_t> colon = NameColon(line);
        if (!colon) continue;
        const std::size_t x = line.find('X', *colon);
        if (x != std::string::npos && line.find('Y', x) != std::string::npos) return true;
    }
    return false;
}

// A point word as side sign, X and Y texts: "X+Y" or "X/Y".
std::optional<std::string> CoordinatePoint(std::string word) {
    // Missing brackets are supplied first, so that the side letter can be looked for at index 1
    // and the X at 2: "BX5,Y" becomes "(BX5,Y)" and gives "5/0".
    if (word.empty() || word.front() != '(') word.insert(0, 1, '(');
    if (word.back() != ')') word.push_back(')');
    constexpr std::size_t kXStart = 3;
    if (word.size() <= kXStart || word[2] != 'X') return std::nullopt;
    char side = 0;
    if (word[1] == 'T') side = '+';
    else if (word[1] == 'B') side = '/';
    else return std::nullopt;
    const std::size_t yTag = word.find(",Y");
    if (yTag == std::string::npos || yTag < kXStart) return std::nullopt;
    const std::size_t yStart = yTag + 2;
    const std::size_t close = word.find(')');
    if (close < yStart) return std::nullopt;
    std::string x = word.substr(kXStart, yTag - kXStart);
    std::string y = word.substr(yStart, close - yStart);
    if (x.empty()) x = "0";
    if (y.empty()) y = "0";
    return x + side + y;
}

// Cuts the word before the first blank off the front of rest. The appended blank makes the search
// succeed even on empty text, which gives an empty word.
std::string TakeWord(std::string& rest) {
    rest.push_back(' ');
    const std::size_t blank = rest.find(' ');
    std::string word = rest.substr(0, blank);
    rest.erase(0, blank + 1);
    return word;
}

}  // namespace

Lines OsLines(const Lines& report) {
    const bool coordinates = CoordinateForm(report);
    Lines out;
    for (const std::string& line : report) {
        const std::optional<std::size_t> colon = NameColon(line);
        if (!colon) continue;
        const std::string board = line.substr(0, *colon);
        std::string rest(Platform::TrimBlanksAndControls(std::string_view(line).substr(*colon + 1)));
        bool named = false;
        while (!rest.empty()) {
            std::string words[kGroupWords];
            for (std::string& word : words) word = TakeWord(rest);
            // Removes the blanks TakeWord appended; without this rest would never become empty and
            // the loop would not end.
            rest = std::string(Platform::TrimBlanksAndControls(rest));
            const std::string& first = words[3];
            const std::string& second = words[4];
            if (second.empty()) continue;
            std::string keyIn;
            if (coordinates) {
                const std::optional<std::string> p1 = CoordinatePoint(first);
                const std::optional<std::string> p2 = CoordinatePoint(second);
                // One unreadable point drops its group only; the next group is still tried.
                if (!p1 || !p2) continue;
                // "(TX100,Y200)" and "(BX300,Y400)" become "100+200*300/400".
                keyIn = *p1 + "*" + *p2;
            } else {
                keyIn = first + "+" + second;
            }
            // The heading waits for the first usable group, so a board without one leaves no line.
            if (!named) out.push_back("###" + board);
            named = true;
            out.push_back(keyIn);
        }
    }
    return out;
}

}  // namespace ErrorReports
