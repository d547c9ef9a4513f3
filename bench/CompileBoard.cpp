// Compiles a board folder's points as the compile command does, with the
// compile's settings at their design values, and writes the compiled point
// files into another folder; the board folder is only read:
//   compile_board <board folder> <out folder>
// Prints the load and compile times and the points whose net changed.
#include "bench/BoardOutFolders.h"
#include "bench/BoardSession.h"
#include "support/CompileRecorder.h"

#include "platform/system/files/Paths.h"
#include "station/document/Form2.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs one compile of a whole board folder and reports what it did. main resolves the two folders,
// opens the board in a window, and passes that window to CompileSet once for the APS points and
// once for the parts points. CompilePointNets works in place on the window's own arrays, and
// SavePointFile later writes those same arrays, so the compiles must come before the saves. A
// failed write or an exception ends the run with exit code 1.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct SetResult {
    const char* name;
    bool loaded = false;
    int points = 0;
    int netsChanged = 0;
    double milliseconds = 0;
};

// A set whose array is null comes back with loaded still false and zero counts, which main prints
// as having no point file. The nets are copied before the clock starts, because the compile
// overwrites them and the copy should not count as compile time.
SetResult CompileSet(TForm2* window, PointSets which) {
    const bool parts = which == PointSets::Parts;
    SetResult r {parts ? "parts" : "APS"};
    TForm2::POINT_DATA* points = parts ? window->PartsPoints : window->ApsPoints;
    const int count = parts ? window->PartsCount : window->ApsCount;
    if (!points) return r;
    r.loaded = true;
    std::vector<int> nets;
    for (int i = 0; i < count; ++i) nets.push_back(points[i].Net);
    const auto start = std::chrono::steady_clock::now();
    window->CompilePointNets(count, points, which);
    r.milliseconds = MillisecondsSince(start);
    r.points = count;
    // Each comparison adds 0 or 1, matched by position: nets 5, 7, 7 that become 5, 9, 7 count as
    // one change.
    for (int i = 0; i < count; ++i) r.netsChanged += points[i].Net != nets[static_cast<std::size_t>(i)];
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto folders = ReadBoardOutFolders(argc, argv, &exitCode);
    if (!folders) return exitCode;
    const fs::path& board = folders->Board;
    const fs::path& out = folders->Out;
    try {
        // The clock starts before the session is built, so the load time covers the session's
        // set-up as well as opening the board.
        auto start = std::chrono::steady_clock::now();
        BoardSession session(argc, argv);
        TForm2* window = session.Open(board.string(), 640, 480);
        const double load = MillisecondsSince(start);

        CompileRecorder channel;
        // A braced list is evaluated from left to right, so the APS points are compiled before the
        // parts points.
        const SetResult sets[] = {CompileSet(window, PointSets::Aps), CompileSet(window, PointSets::Parts)};
        bool written = true;
        // The &= does not short-circuit: the parts file is still attempted after the APS file has
        // failed. A set without an array leaves the flag as it was.
        if (window->ApsPoints)
            written &= window->SavePointFile(window->ApsHeader, window->ApsCount, window->ApsPoints, PointSets::Aps,
                                             Platform::WindowsPath((out / "ApsW.QRN").string()));
        if (window->PartsPoints)
            written &= window->SavePointFile(window->PartsHeader, window->PartsCount, window->PartsPoints,
                                             PointSets::Parts, Platform::WindowsPath((out / "PartsW.QRN").string()));

        std::printf("image records %d, load %.1f ms\n", window->TopImageCount, load);
        for (const SetResult& s : sets) {
            if (s.loaded)
                std::printf("%s: %d points, compile %.1f ms, nets changed %d\n", s.name, s.points, s.milliseconds,
                            s.netsChanged);
            else
                std::printf("%s: no point file\n", s.name);
        }
        if (!channel.report.IsEmpty()) std::printf("%s\n", channel.report.c_str());
        // Checked after the printing, so the timings and counts appear even when a file could not
        // be written.
        if (!written) {
            std::fprintf(stderr, "the compiled point files could not be written into %s\n", out.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
