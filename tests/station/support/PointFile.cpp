/*
 * Converts between named header fields, raw file bytes and record structs; parsing is a plain
 * memory copy, so the bytes must have the in-memory layout of the BoardRecords structs.
 */
#include "tests/station/support/PointFile.h"

#include <cstring>
#include <gtest/gtest.h>

namespace BoardFixture {

using BoardRecords::POINT_DATA;

BoardRecords::POINT_FILE_HEADER PointFileHeader(const PointFileHeaderFields& f) {
    BoardRecords::POINT_FILE_HEADER h;
    h.MinX = f.minX;
    h.MinY = f.minY;
    h.MaxX = f.maxX;
    h.MaxY = f.maxY;
    for (int side = 0; side < 2; ++side) {
        h.LowestChnb[side] = f.lowestChnb[side];
        h.HighestChnb[side] = f.highestChnb[side];
        h.SideCount[side] = f.sideCount[side];
    }
    h.Count = f.count;
    h.Version = f.version;
    h.DataOffset = f.dataOffset;
    h.BlockCount = f.blockCount;
    h.BlockWord = f.blockWord;
    return h;
}

PointFile ParsePointFile(const std::string& bytes) {
    PointFile file;
    // Too few bytes for a header fail the test and give back no points, so the copy below cannot
    // read past the end.
    if (bytes.size() < sizeof file.header) {
        ADD_FAILURE() << "no point file header in " << bytes.size() << " bytes";
        return file;
    }
    std::memcpy(&file.header, bytes.data(), sizeof file.header);
    const std::size_t recordBytes = bytes.size() - sizeof file.header;
    // A non-fatal check, since the function must still return a value; the division below rounds
    // down and so drops the partial record.
    EXPECT_EQ(recordBytes % sizeof(POINT_DATA), 0u) << "the point file ends inside a record";
    file.points.resize(recordBytes / sizeof(POINT_DATA));
    if (!file.points.empty())
        std::memcpy(file.points.data(), bytes.data() + sizeof file.header, file.points.size() * sizeof(POINT_DATA));
    return file;
}

}  // namespace BoardFixture
