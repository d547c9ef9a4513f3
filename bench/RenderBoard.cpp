// Loads a board folder through the board window, renders its home view with
// every layer into a 1920 x 1080 back buffer and writes it as a PNG:
//   render_board [--points] <board folder> <out.png>
// --points draws the APS and parts points too. Prints the time of each phase
// on one line: load (the board window opened, its layer and point files
// read, the net index left out), index (the board's net index, built as the
// board opens), draw (the home view), file (the PNG written whole), and the
// whole run, the window and application object ended included. No box waits
// for an answer: each box's caption and text go to standard error and the
// box takes its Escape answer, so that the program can be pointed at any
// folder from a script.
#include "bench/BoardSession.h"
#include "bench/EscapeEverything.h"
#include "bench/FullView.h"

#include "platform/graphics/Bitmap.h"
#include "platform/system/files/Paths.h"
#include "station/document/Form2.h"
#include "station/view/NetIndexTime.h"
#include "station/view/Renderer.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Phases {
    double load = 0, index = 0, draw = 0, file = 0;
};

// The phases of one run, and what the board held.
Phases RenderAndWrite(BoardSession& session, Clock::time_point started, const char* folder, const std::string& out,
                      bool points) {
    Phases phases;
    TForm2* window = session.Open(folder, 1920, 1080);
    phases.index = LastNetIndexMilliseconds();
    phases.load = MillisecondsSince(started) - phases.index;

    auto start = Clock::now();
    RenderOptions options = FullViewOptions();
    options.showAps = options.showParts = points;
    DrawBoard(window, options);
    phases.draw = MillisecondsSince(start);

    start = Clock::now();
    window->BackBuffer->SaveToFile(Platform::WindowsPath(out));
    phases.file = MillisecondsSince(start);

    long long records = 0;
    for (int i = 0; i < window->LayerCount; ++i)
        records += static_cast<long long>(window->LayerTable[i].FlashCount) + window->LayerTable[i].LineCount;
    std::printf("layers %d, records %lld, points %d, pins %d\n", window->LayerCount, records, window->ApsCount,
                window->PartsCount);
    return phases;
}

int Render(int& argc, char** argv, const char* folder, const std::string& out, bool points) {
    const Clock::time_point started = Clock::now();
    Phases phases;
    try {
        BoardSession session(argc, argv);
        phases = RenderAndWrite(session, started, folder, out, points);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("load %.1f ms, index %.1f ms, draw %.1f ms, file %.1f ms, whole %.1f ms\n", phases.load,
                phases.index, phases.draw, phases.file, MillisecondsSince(started));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool points = argc == 4 && std::string_view(argv[1]) == "--points";
    if (argc != 3 && !points) {
        std::fprintf(stderr, "usage: %s [--points] <board folder> <out.png>\n", argv[0]);
        return 2;
    }
    const char* folder = argv[argc - 2];
    const std::string out = std::filesystem::absolute(argv[argc - 1]).string();
    const EscapeEverythingScope answers;
    return Render(argc, argv, folder, out, points);
}
