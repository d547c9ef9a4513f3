// load_stretch SECONDS: the seconds that a smoke script's wait of SECONDS
// gets on this machine now, whole and rounded up: stretched by the load per
// processor that the script may use, as window_wait's and idle_probe's are.
// Exit status: 0, or 2 for a bad argument.
#include "LoadStretch.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    char* end = nullptr;
    const double seconds = argc == 2 ? std::strtod(argv[1], &end) : -1;
    if (argc != 2 || *end != '\0' || seconds < 0) {
        std::fprintf(stderr, "usage: load_stretch SECONDS\n");
        return 2;
    }
    std::printf("%ld\n", static_cast<long>(std::ceil(seconds * LoadStretch())));
    return 0;
}
