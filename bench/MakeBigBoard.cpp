// Writes the benchmark board (8 layers of 125,000 records, 20,000 test
// points) into a folder:
//   make_big_board <board folder>
#include "bench/BigBoard.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <board folder>\n", argv[0]);
        return 2;
    }
    try {
        BigBoard::WriteTo(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
