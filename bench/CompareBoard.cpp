// Compares a board folder's nets as Network Comparing does, without its box,
// editor or Key In window, and writes the report and both key-in lists into
// another folder; the board folder is only read:
//   compare_board <board folder> <out folder>
// Prints the time and the numbers of shorted groups, opened groups and
// unlinked points.
#include "bench/BoardOutFolders.h"
#include "bench/BoardSession.h"

#include "platform/system/files/Paths.h"
#include "station/document/Form2.h"
#include "station/repair/NetComparison.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto folders = ReadBoardOutFolders(argc, argv, &exitCode);
    if (!folders) return exitCode;
    const fs::path& board = folders->Board;
    const fs::path& out = folders->Out;
    try {
        BoardSession session(argc, argv);
        TForm2* window = session.Open(board.string(), 640, 480);
        if (!window->ApsPoints || !window->PartsPoints) {
            std::fprintf(stderr, "the board needs both APS and parts points\n");
            return 1;
        }
        window->PurgeDeletedPoints();
        const auto start = std::chrono::steady_clock::now();
        const NetComparison::Findings found = NetComparison::LinkAndCompare(
            window, window->ApsCount, window->PartsCount, window->ApsPoints, window->PartsPoints, false);
        const auto files = NetComparison::WriteFiles(Platform::WindowsPath(out.string()), found);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("APS %d, parts %d points: %.1f ms\n", window->ApsCount, window->PartsCount, ms);
        std::printf("shorted groups %d, opened groups %d, unlinked APS %d, unlinked parts %d\n", found.ShortedGroups,
                    found.OpenedGroups, found.UnlinkedAps, found.UnlinkedParts);
        if (!files.ReportWritten && found.HasReport()) {
            std::fprintf(stderr, "the report could not be written into %s\n", out.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
