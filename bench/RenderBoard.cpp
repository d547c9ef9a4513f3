// Loads a board folder through the board window, renders its home view with
// every layer into a 1920 x 1080 back buffer and writes it as a PNG:
//   render_board [--points] <board folder> <out.png>
// --points draws the APS and parts points too. Prints the load, render and
// write times. No box waits for an answer: each box's caption and text go to
// standard error and the box takes its Escape answer, so that the program
// can be pointed at any folder from a script.
#include "bench/BoardSession.h"
#include "bench/EscapeEverything.h"
#include "bench/FullView.h"

#include "platform/graphics/Bitmap.h"
#include "platform/system/Paths.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int Render(int& argc, char** argv, const char* folder, const std::string& out, bool points) {
    try {
        auto start = std::chrono::steady_clock::now();
        BoardSession session(argc, argv);
        TForm2* window = session.Open(folder, 1920, 1080);
        const double load = MillisecondsSince(start);

        start = std::chrono::steady_clock::now();
        RenderOptions options = FullViewOptions();
        options.showAps = options.showParts = points;
        DrawBoard(window, options);
        const double render = MillisecondsSince(start);

        start = std::chrono::steady_clock::now();
        window->BackBuffer->SaveToFile(Platform::WindowsPath(out));
        const double write = MillisecondsSince(start);

        long long records = 0;
        for (int i = 0; i < window->LayerCount; ++i)
            records += static_cast<long long>(window->LayerTable[i].FlashCount) + window->LayerTable[i].LineCount;
        std::printf("layers %d, records %lld, points %d, pins %d\n", window->LayerCount, records, window->ApsCount,
                    window->PartsCount);
        std::printf("load %.1f ms, render %.1f ms, png %.1f ms\n", load, render, write);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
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
