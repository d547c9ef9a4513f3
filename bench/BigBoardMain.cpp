/*
 * Keeps every step after the flags in one try block, so a throw from the writer, the window or
 * `prepare` first ends the session, which removes its scratch folder, and then becomes the return
 * value 1.
 */
#include "bench/BigBoardMain.h"

#include "bench/BoardSession.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <exception>
#include <filesystem>

int RunOnBigBoard(int argc, char** argv, const BigBoard::Size& size, int width, int height,
                  const std::function<void(TForm2& window)>& prepare) {
    benchmark::Initialize(&argc, argv);
    try {
        BoardSession session(argc, argv);
        const std::string folder = (std::filesystem::path(session.Scratch()) / "BIG").string();
        BigBoard::WriteTo(folder, size);
        prepare(*session.Open(folder, width, height));
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
