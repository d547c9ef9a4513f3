/*
 * Checks the arguments in steps and leaves 2 in the exit code for unusable arguments, 1 for a
 * folder that cannot be made.
 */
#include "bench/BoardOutFolders.h"

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

std::optional<BoardOutFolders> ReadBoardOutFolders(int argc, char** argv, int* exitCode) {
    *exitCode = 2;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <board folder> <out folder>\n", argv[0]);
        return std::nullopt;
    }
    std::error_code ec;
    // Accepts paths that do not exist yet, and resolves links and ".." so that two spellings of
    // one folder compare equal.
    BoardOutFolders folders{fs::weakly_canonical(argv[1], ec), {}};
    if (!ec) folders.Out = fs::weakly_canonical(argv[2], ec);
    if (ec || folders.Board == folders.Out) {
        std::fprintf(stderr, "the out folder must be another folder than the board folder\n");
        return std::nullopt;
    }
    // An existing folder also gives false, so only the error code tells a failure.
    if (!fs::create_directories(folders.Out, ec) && ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", folders.Out.c_str(), ec.message().c_str());
        *exitCode = 1;
        return std::nullopt;
    }
    *exitCode = 0;
    return folders;
}
