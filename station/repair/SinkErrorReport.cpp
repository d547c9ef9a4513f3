// Sink reports: nothing before the first "####" board line counts; after it
// the channel lines pair up, and a line left without its partner (before a
// board line or at the end) is added alone.
#include "station/repair/ErrorReports.h"

namespace ErrorReports {

Lines SinkLines(const Lines& report) {
    constexpr std::string_view kBoardTag = "####";
    Lines out;
    bool started = false;
    std::string held;
    bool holding = false;
    const auto addHeld = [&] {
        if (holding) out.push_back(held);
        holding = false;
    };
    for (const std::string& line : report) {
        const bool board = line.find(kBoardTag) != std::string::npos;
        if (!started && !board) continue;
        started = true;
        if (board) {
            addHeld();
            out.push_back(line);
        } else if (holding) {
            out.push_back(held + "+" + line);
            holding = false;
        } else {
            held = line;
            holding = true;
        }
    }
    addHeld();
    return out;
}

}  // namespace ErrorReports
