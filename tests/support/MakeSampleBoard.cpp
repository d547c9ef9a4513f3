// Writes the demonstration board into a folder, and its pins as an IPC-D-356
// export when a second path is given:
//   make_sample_board samples/DEMO samples/DEMO.IPC
// The sample board test checks that the committed files equal this output.
#include "tests/station/support/SampleBoard.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <board folder> [<IPC-D-356 file>]\n", argv[0]);
        return 2;
    }
    try {
        BoardFixture::WriteBoard(argv[1], SampleBoard::DemoBoard());
        if (argc == 3) BoardFixture::WriteNativeFile(argv[2], SampleBoard::DemoIpcD356());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
