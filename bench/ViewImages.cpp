// Writes a board's views as PNGs, for a byte comparison of the pictures
// before and after a change of the drawing code:
//   view_images <board folder> <out folder>
// Each side (top, then reverse), lines on and off: the home view and three
// zooms (5 % of the board at its centre, 20 % at its centre, 10 % near a
// corner), every layer drawn into a 1920 x 1080 back buffer. Boxes take their
// Escape answer, their texts on standard error.
#include "bench/BoardSession.h"
#include "bench/EscapeEverything.h"
#include "bench/FullView.h"
#include "bench/ZoomedView.h"

#include "platform/forms/Menus.h"
#include "platform/graphics/Bitmap.h"
#include "platform/system/files/Paths.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

struct Zoom {
    const char* name;
    float centreX, centreY, share;  // centre and share of the home window's size
};

constexpr Zoom kZooms[] = {{"home", 0.5f, 0.5f, 0}, {"centre5", 0.5f, 0.5f, 0.05f},
                           {"centre20", 0.5f, 0.5f, 0.2f}, {"corner10", 0.12f, 0.15f, 0.1f}};

void Show(TForm2& window, const Zoom& zoom) {
    window.DeferRedraw = true;
    LoadBoardView(&window, false);
    window.DeferRedraw = false;
    if (zoom.share <= 0) return;
    const float minX = window.ViewWindow[ViewMinX], maxX = window.ViewWindow[ViewMaxX];
    const float minY = window.ViewWindow[ViewMinY], maxY = window.ViewWindow[ViewMaxY];
    ZoomInto(window, minX + (maxX - minX) * zoom.centreX, minY + (maxY - minY) * zoom.centreY,
             (maxX - minX) * zoom.share, (maxY - minY) * zoom.share);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <board folder> <out folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    const EscapeEverythingScope answers;
    try {
        std::filesystem::create_directories(out);
        BoardSession session(argc, argv);
        TForm2* window = session.Open(folder, 1920, 1080);
        for (const bool reverse : {false, true}) {
            if (reverse) window->RSideY1->Click();
            for (const Zoom& zoom : kZooms) {
                for (const bool lines : {true, false}) {
                    Show(*window, zoom);
                    RenderOptions options = FullViewOptions();
                    options.lines = lines;
                    window->TopHomeCached = window->BottomHomeCached = false;
                    DrawBoard(window, options);
                    const std::string name = std::string(reverse ? "reverse-" : "top-") + zoom.name +
                                             (lines ? "-lines" : "-nolines") + ".png";
                    window->BackBuffer->SaveToFile(Platform::WindowsPath((out / name).string()));
                    std::printf("%s\n", name.c_str());
                }
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
