// Times what a user waits for on opening a board in the station: from the
// layer dialog's OK to the board drawn by the board window's first paint,
// the main window 1920 x 1080 on the screen Qt gives (offscreen unless
// QT_QPA_PLATFORM names another):
//   open_board_time <board folder> [opens]
// The first opening makes the board window, as the first board of a run
// does; each further one (2 in all unless given) opens the board again in
// the same window, which first writes the board's layer list back into its
// folder, as the station does. Prints one line per opening and the size of
// the view drawn. Boxes take their Escape answer, their texts on standard
// error.
#include "bench/BoardSession.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kDefaultOpenings = 2;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <board folder> [opens]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int openings = argc == 3 ? std::stoi(argv[2]) : kDefaultOpenings;
    try {
        BoardSession session(argc, argv, kScreenWidth, kScreenHeight);
        for (int i = 0; i < openings; ++i) {
            const BoardSession::UserOpening opening = session.OpenAsUser(folder, kScreenWidth, kScreenHeight);
            std::printf("%s: %.1f ms from the layer dialog's OK to the drawn board (view %d x %d)\n",
                        i == 0 ? "open" : "reopen", opening.milliseconds, opening.width, opening.height);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
