// Loads a board folder through the board window, renders its home view with
// every layer into a 1920 x 1080 back buffer and writes it as a PNG:
//   render_board <board folder> <out.png>
// Prints the load, render and write times.
#include "bench/BoardSession.h"
#include "bench/FullView.h"

#include "platform/graphics/Bitmap.h"
#include "platform/system/Paths.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <board folder> <out.png>\n", argv[0]);
        return 2;
    }
    const std::string out = std::filesystem::absolute(argv[2]).string();
    try {
        auto start = std::chrono::steady_clock::now();
        BoardSession session(argc, argv);
        TForm2* window = session.Open(argv[1], 1920, 1080);
        const double load = MillisecondsSince(start);

        start = std::chrono::steady_clock::now();
        DrawBoard(window, FullViewOptions());
        const double render = MillisecondsSince(start);

        start = std::chrono::steady_clock::now();
        window->BackBuffer->SaveToFile(Platform::WindowsPath(out));
        const double write = MillisecondsSince(start);

        long long records = 0;
        for (int i = 0; i < window->LayerCount; ++i)
            records += static_cast<long long>(window->LayerTable[i].FlashCount) + window->LayerTable[i].LineCount;
        std::printf("layers %d, records %lld, points %d\n", window->LayerCount, records, window->ApsCount);
        std::printf("load %.1f ms, render %.1f ms, png %.1f ms\n", load, render, write);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
