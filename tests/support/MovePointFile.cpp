// Writes a copy of a working point file with every point moved:
//   move_point_file SOURCE DESTINATION DX DY
// (mils), for smoke tests that need a board's points off the board.
#include "records/BoardRecords.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    using namespace BoardRecords;
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SOURCE DESTINATION DX DY\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || bytes.size() < sizeof(POINT_FILE_HEADER)) {
        std::fprintf(stderr, "%s: not a working point file\n", argv[1]);
        return 1;
    }
    const float dx = std::strtof(argv[3], nullptr);
    const float dy = std::strtof(argv[4], nullptr);
    POINT_FILE_HEADER header;
    std::memcpy(&header, bytes.data(), sizeof header);
    header.MinX += dx;
    header.MaxX += dx;
    header.MinY += dy;
    header.MaxY += dy;
    std::memcpy(bytes.data(), &header, sizeof header);
    for (std::size_t at = sizeof header; at + sizeof(POINT_DATA) <= bytes.size(); at += sizeof(POINT_DATA)) {
        POINT_DATA p;
        std::memcpy(&p, bytes.data() + at, sizeof p);
        p.X += dx;
        p.ImportX += dx;
        p.Y += dy;
        p.ImportY += dy;
        std::memcpy(bytes.data() + at, &p, sizeof p);
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << bytes;
    return out.good() ? 0 : 1;
}
