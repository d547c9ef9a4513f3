// Writes the demonstration board into a folder:
//   make_sample_board samples/DEMO
// The sample board test checks that the committed files equal this output.
#include "tests/station/support/SampleBoard.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <board folder>\n", argv[0]);
        return 2;
    }
    try {
        BoardFixture::WriteBoard(argv[1], SampleBoard::DemoBoard());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
