/*
 * Builds the whole board as a list of text lines in memory, then writes them out with CR LF ends.
 * One generator is passed by reference through every record builder, so each draw shifts the
 * values of all that follow. Adding, removing or moving a single draw therefore changes the rest
 * of the file.
 */
#include "bench/Ipc356Board.h"

#include <cstdio>
#include <fmt/format.h>
#include <random>
#include <vector>

namespace {

constexpr unsigned kSeed = 356;
constexpr int kNets = 5000;
constexpr int kBoardWidth = 120000;   // 12 inches in 0.0001 inch
constexpr int kBoardHeight = 90000;

// Draws are taken one statement at a time, so the file is the same whatever
// order a compiler gives to function arguments.
class Draw {
public:
    // Gives 0 to n - 1, so n must be above zero. The plain remainder avoids the standard
    // distributions, whose results differ between libraries.
    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    std::string Net() {
        const int pick = Below(100);
        if (pick < 5) return "GND";
        if (pick < 8) return "+3V3";
        return fmt::format("N{}", 1 + Below(kNets));
    }
    std::string Point() {
        const int x = Below(kBoardWidth);
        const int y = Below(kBoardHeight);
        // A sign and six padded digits per axis: 1234 becomes X+001234.
        return fmt::format("X{:+07d}Y{:+07d}", x, y);
    }

private:
    std::mt19937 random_{kSeed};
};

std::string TestRecord(Draw& draw) {
    const int kind = draw.Below(10);
    const std::string code = kind < 4 ? "317" : kind < 9 ? "327" : "367";
    const bool tooling = code == "367";
    const bool hole = code != "327";
    const std::string net = tooling ? std::string("N/C") : draw.Net();
    const std::string part = fmt::format("U{}", draw.Below(2000));
    const int pin = draw.Below(100);
    const char midPoint = draw.Below(20) == 0 ? 'M' : ' ';
    // Pads get five blanks in place of the drill, so the later columns stay put; they also take no
    // draw here.
    const std::string drill = hole ? fmt::format("D{:04d}", 200 + draw.Below(1000)) : std::string(5, ' ');
    const int access = hole ? 0 : 1 + draw.Below(2);
    const int x = draw.Below(kBoardWidth);
    const int y = draw.Below(kBoardHeight);
    static const char* const kRotations[] = {"R000", "R090", "R180", "R270", "R045", "    "};
    const int width = 100 + draw.Below(900);
    const int height = 100 + draw.Below(900);
    const char* rotation = kRotations[draw.Below(6)];
    // The draw is skipped for pads, which therefore carry sizes in every record.
    const bool drillOnly = hole && draw.Below(2) == 0;
    const std::string sizes = drillOnly ? std::string(14, ' ') : fmt::format("X{:04d}Y{:04d}{}", width, height, rotation);
    return fmt::format("{}{:<14}   {:<6}-{:<4}{}{}{}A{:02d}X{:+07d}Y{:+07d}{} S0", code, net, part, pin, midPoint, drill,
                       tooling ? 'U' : 'P', access, x, y, sizes);
}

// A conductor of three points with `more` continuation lines of three more.
void Conductor(Draw& draw, int more, std::vector<std::string>& lines) {
    const std::string net = draw.Net();
    const int layer = 1 + draw.Below(2);
    const int width = 50 + draw.Below(200);
    std::string line = fmt::format("378{:<14} L{:02d} X{:04d}", net, layer, width);
    for (int i = 0; i < 3; ++i) line += " " + draw.Point();
    lines.push_back(line);
    for (int m = 0; m < more; ++m) {
        // These 18 characters match the code, net and blank that open the first line, so both
        // start their data in column 19.
        line = "078" + std::string(15, ' ');
        for (int i = 0; i < 3; ++i) line += draw.Point() + " ";
        lines.push_back(line);
    }
}

}  // namespace

bool WriteIpc356Board(const std::string& path, int records) {
    // The outline repeats kBoardWidth and kBoardHeight as text, so change them together.
    std::vector<std::string> lines{"C  IPC-D-356A benchmark board", "P  JOB   BENCH", "P  UNITS CUST 0",
                                   "389BOARD_EDGE         X+000000Y+000000 X+120000 Y+090000 X+000000",
                                   "089                   Y+000000"};
    Draw draw;
    while (static_cast<int>(lines.size()) < records - 1) {
        if (draw.Below(3) == 0) Conductor(draw, draw.Below(3), lines);
        else lines.push_back(TestRecord(draw));
    }
    // A conductor adds up to three lines and can overshoot by two; the cut leaves room for the
    // closing 999. records must be at least 1.
    lines.resize(static_cast<std::size_t>(records - 1));
    lines.push_back("999");
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    bool written = true;
    for (const std::string& line : lines) written = written && std::fprintf(out, "%s\r\n", line.c_str()) > 0;
    // The close comes first so that it runs even after a failed write.
    return std::fclose(out) == 0 && written;
}
