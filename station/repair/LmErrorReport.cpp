// L&M reports: "|N:" names the board (its six characters), "|F:" lists the
// fail groups between "|" characters. In a group every "/" or ":" not right
// after an "F" separates two numbers; the first token of a group is paired
// with each further one.
#include "station/repair/ErrorReports.h"

#include <algorithm>
#include <cctype>

namespace ErrorReports {
namespace {

constexpr std::string_view kBoardTag = "|N:";
constexpr std::string_view kFailTag = "|F:";
constexpr std::size_t kBoardNumberLength = 6;

bool IsNumberChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == ','; }

// A run of digits and commas, commas written as points.
std::string AsPoints(std::string_view run) {
    std::string out(run);
    std::replace(out.begin(), out.end(), ',', '.');
    return out;
}

void AddFailPairs(const std::string& line, std::size_t from, Lines& out) {
    std::string firstToken;
    bool inGroup = false;
    for (std::size_t i = from; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '|') {
            inGroup = false;
            continue;
        }
        if (c != '/' && c != ':') continue;
        if (i > 0 && line[i - 1] == 'F') continue;
        std::size_t before = i;
        while (before > 0 && IsNumberChar(line[before - 1])) --before;
        std::size_t after = i + 1;
        while (after < line.size() && IsNumberChar(line[after])) ++after;
        const std::string token = AsPoints(std::string_view(line).substr(before, i - before)) + (c == ':' ? '+' : '/') +
                                  AsPoints(std::string_view(line).substr(i + 1, after - i - 1));
        if (!inGroup) {
            firstToken = token;
            inGroup = true;
        } else {
            out.push_back(firstToken + "*" + token);
        }
    }
}

}  // namespace

Lines LmLines(const Lines& report) {
    Lines out;
    for (const std::string& line : report) {
        const std::size_t board = line.find(kBoardTag);
        if (board == std::string::npos) continue;
        out.push_back("###" + line.substr(board + kBoardTag.size(), kBoardNumberLength));
        const std::size_t fail = line.find(kFailTag);
        if (fail != std::string::npos) AddFailPairs(line, fail, out);
    }
    return out;
}

}  // namespace ErrorReports
