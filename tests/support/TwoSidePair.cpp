// Writes the two-side board point files of a working point file's points,
// as the station's Output File does:
//   two_side_pair APS_FILE FIRST SECOND
// (side 0 into FIRST, side 1 into SECOND), for smoke tests that import them.
#include "records/BoardRecords.h"
#include "station/output/TwoSidePointFile.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A moment of writing: 10 December 2026, 19:54:22.
constexpr std::uint16_t kDateCode = 20820, kTimeCode = 5920;

}  // namespace

int main(int argc, char** argv) {
    using namespace BoardRecords;
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s APS_FILE FIRST SECOND\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || bytes.size() < sizeof(POINT_FILE_HEADER)) {
        std::fprintf(stderr, "%s: not a working point file\n", argv[1]);
        return 1;
    }
    POINT_FILE_HEADER header;
    std::memcpy(&header, bytes.data(), sizeof header);
    std::vector<POINT_DATA> points((bytes.size() - sizeof header) / sizeof(POINT_DATA));
    std::memcpy(points.data(), bytes.data() + sizeof header, points.size() * sizeof(POINT_DATA));
    for (int side = 0; side < 2; ++side) {
        std::ofstream out(argv[2 + side], std::ios::binary | std::ios::trunc);
        out << TwoSidePointFile::FileBytes(header, static_cast<int>(points.size()), points.data(), side, kDateCode,
                                           kTimeCode);
        if (!out.good()) return 1;
    }
    return 0;
}
